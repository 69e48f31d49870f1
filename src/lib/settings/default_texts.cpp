#include "lib/settings/default_texts.h"

namespace vuk::default_text {

const char* const consent_to_processing =
    "Wyrażam zgodę na przetwarzanie i wykorzystywanie moich danych osobowych przez administratora danych, którym jest "
    "Przykładowy Serwis Sp. z o.o., ul. Przykładowa 1, 00-000 Miastowo, w celach marketingowych oraz badania rynku.";

const char* const consent_to_own_marketing =
    "Wyrażam zgodę na otrzymywanie informacji handlowych drogą elektroniczną w rozumieniu ustawy z dnia 18 lipca "
    "2002 r. o świadczeniu usług drogą elektroniczną. Wiem, że mam prawo dostępu do swoich danych, żądania "
    "zaprzestania ich przetwarzania i ich usunięcia oraz prawo wniesienia sprzeciwu.";

const char* const consent_to_importer_marketing =
    "Wyrażam zgodę na przetwarzanie moich danych osobowych w celach marketingowych przez importera pojazdów, "
    "Przykładowy Importer Sp. z o.o., spółki jego grupy oraz jego autoryzowanych dealerów.\n"
    "Wyrażam zgodę na otrzymywanie od tych podmiotów informacji handlowych drogą elektroniczną.";

const char* const information_clause =
    "Zgodnie z art. 13 ogólnego rozporządzenia o ochronie danych (RODO), stosowanego od 25 maja 2018 r., informujemy:\n"
    "1. Administratorem Pani/Pana danych osobowych jest firma wskazana w nagłówku tego dokumentu.\n"
    "2. Dane są przetwarzane w celu obsługi posprzedażnej, badania zadowolenia klientów i marketingu, na podstawie "
    "zgody (art. 6 ust. 1 lit. a RODO) oraz prawnie uzasadnionego interesu administratora (art. 6 ust. 1 lit. f RODO).\n"
    "3. Odbiorcami danych mogą być importer i producent pojazdu oraz podmioty świadczące usługi dla administratora.\n"
    "4. Dane będą przechowywane do cofnięcia zgody lub wniesienia sprzeciwu, a potem do przedawnienia roszczeń.\n"
    "5. Ma Pani/Pan prawo dostępu do danych, ich sprostowania, usunięcia, przeniesienia i ograniczenia przetwarzania, "
    "prawo sprzeciwu oraz prawo cofnięcia zgody w każdej chwili.\n"
    "6. Ma Pani/Pan prawo wnieść skargę do Prezesa Urzędu Ochrony Danych Osobowych.\n"
    "7. Podanie danych jest dobrowolne.";

const char* const service_promises =
    "Sieć Autoryzowanych Serwisów zapewnia:\n"
    "-  oględziny pojazdu przed rozpoczęciem naprawy\n"
    "-  pokrowce ochronne na pojazd na czas naprawy\n"
    "-  informację o przewidywanych kosztach i terminie wykonania naprawy\n"
    "-  szczegółowe objaśnienie wykonanych prac\n"
    "-  informację o następnym przeglądzie i o pracach, których on wymaga\n"
    "-  bezpłatną kontrolę pojazdu przy każdej wizycie w serwisie, z wyjątkiem przeglądów\n"
    "-  stosowanie oryginalnych części zamiennych marki\n"
    "-  ofertę mobilności na czas naprawy\n"
    "\n"
    "Ostateczny koszt zostanie ustalony na podstawie powyższego kosztorysu i faktycznego zakresu naprawy";

const char* const data_processing_notice =
    "INFORMACJA DLA OSÓB, KTÓRYCH DANE PRZETWARZANE SĄ W BAZIE DANYCH: \n"
    "Zgodnie z art. 24 ustawy z dnia 29 sierpnia 1997 r. o ochronie danych osobowych informujemy, że administratorem "
    "danych jest Przykładowy Serwis Sp. z o.o., ul. Przykładowa 1, 00-000 Miastowo. Dane są przetwarzane w celach "
    "marketingowych i obsługi posprzedażnej oraz mogą być przekazywane podmiotom powiązanym w kraju i za granicą, w "
    "tym importerowi: Przykładowy Importer Sp. z o.o.\n"
    "Przysługuje Państwu prawo dostępu do treści swoich danych oraz ich poprawiania. Podanie danych jest dobrowolne. "
    "Na podany przez Państwa adres e-mail możemy wysyłać oferty.";

const char* const campaign_letter =
    "<<MIASTO>>; <<DATA>>\r\r"
    "<<KL_NAZWISKO>>\r<<KL_IMIE>>\r<<KL_MIASTO>>\r<<KL_ADRES>>\r\r\r\r"
    "Szanowni Państwo,\r\r\r\r"
    "uprzejmie informujemy, że w Państwa samochodzie <<MARKA>> <<MODEL>> <<WERSJA>> o numerze rejestracyjnym "
    "<<NR_REJ>> i numerze nadwozia <<NR_VIN>> należy przeprowadzić akcję serwisową:\r"
    "<<OPIS_AKCJI>>\r\r"
    "Prosimy o kontakt z recepcją serwisu (tel. 00 000 00 00) w celu uzgodnienia terminu.\r\r"
    "Z poważaniem\r\r"
    "Kierownik Serwisu: Jan Przykładowy\r"
    "Doradca Serwisowy: <<PR_IMIE>> <<PR_NAZWISKO>>\r";

const char* const campaign_envelope =
    "\r\r\r\r"
    "                                                                         <<KL_NAZWISKO>>\r"
    "                                                                         <<KL_IMIE>>\r"
    "                                                                         <<KL_MIASTO>>\r"
    "                                                                         <<KL_ADRES>>\r";

const char* const loan_contract =
    "UMOWA zawarta w dniu @PX26@ pomiędzy:\n"
    "Przykładowy Serwis Sp. z o.o., ul. Przykładowa 1, 00-000 Miastowo, NIP 000-000-00-00, reprezentowaną przez "
    "@PX13@ @PX12@, zwaną dalej Użyczającym,\n"
    "a\n"
    "@PX06@ @PX05@, zamieszkałym: @PX07@ @PX08@, @PX09@, legitymującym się dokumentem tożsamości @PX11@, zwanym dalej "
    "Biorącym w użyczenie.\n\n"
    "Biorący w użyczenie oddał swój samochód @PX01@ o numerze rejestracyjnym @PX69@ do obsługi w serwisie "
    "Użyczającego. Na czas tej obsługi strony postanawiają, co następuje:\n\n"
    "§ 1\n"
    "1. Użyczający oddaje Biorącemu w użyczenie, do bezpłatnego używania, samochód zastępczy @PY01@ @PY02@ o numerze "
    "rejestracyjnym @PY04@, na czas od @PX74@ godz. @PX76@ do @PX75@ godz. @PX77@.\n"
    "2. Strony zgodnie ustalają wartość samochodu na kwotę 50 000,00 zł brutto.\n"
    "3. Biorący w użyczenie potwierdza, że otrzymał samochód sprawny, czysty i z pełnym wyposażeniem.\n\n"
    "§ 2\n"
    "1. Biorący w użyczenie będzie używał samochodu zgodnie z jego przeznaczeniem i z należytą starannością.\n"
    "2. Samochodu nie wolno używać w rajdach, wyścigach, zawodach ani do nauki jazdy, oddawać w dalsze użyczenie, "
    "najem lub podnajem, ani przewozić nim osób i rzeczy za opłatą.\n"
    "3. Wyjazd samochodem za granicę wymaga pisemnej zgody Użyczającego.\n\n"
    "§ 3\n"
    "1. Samochód może prowadzić Biorący w użyczenie oraz osoby przez niego wskazane na piśmie, które mają ważne prawo "
    "jazdy.\n"
    "2. Za działania i zaniechania tych osób Biorący w użyczenie odpowiada jak za własne.\n\n"
    "§ 4\n"
    "1. Mandaty i opłaty za wykroczenia popełnione w czasie używania samochodu ponosi Biorący w użyczenie.\n"
    "2. O każdym wypadku, kolizji, kradzieży lub uszkodzeniu samochodu Biorący w użyczenie niezwłocznie zawiadamia "
    "policję i Użyczającego oraz sporządza z uczestnikami zdarzenia pisemne oświadczenie.\n"
    "3. Biorący w użyczenie dba o stan samochodu, a naprawy i obsługę zleca wyłącznie autoryzowanym stacjom obsługi "
    "producenta samochodu, po uzgodnieniu z Użyczającym.\n\n"
    "§ 5\n"
    "Użyczający może wypowiedzieć umowę ze skutkiem natychmiastowym i żądać zwrotu samochodu, gdy Biorący w użyczenie "
    "używa go niezgodnie z umową.\n\n"
    "§ 6\n"
    "1. Biorący w użyczenie zwraca samochód w siedzibie Użyczającego najpóźniej w dniu odbioru swojego samochodu z "
    "serwisu, w stanie niepogorszonym, z pełnym wyposażeniem i dokumentami.\n"
    "2. Za każdy dzień zwłoki w zwrocie Użyczający może obciążyć Biorącego w użyczenie opłatą według swojego "
    "cennika.\n\n"
    "§ 7\n"
    "1. Samochód jest ubezpieczony przez Użyczającego w zakresie OC, AC i NW.\n"
    "2. Koszty paliwa oraz szkody, których nie pokrywa ubezpieczenie, w tym udział własny, ponosi Biorący w "
    "użyczenie.\n\n"
    "§ 8\n"
    "1. W sprawach nieuregulowanych umową stosuje się przepisy Kodeksu cywilnego o użyczeniu.\n"
    "2. Zmiany umowy wymagają formy pisemnej pod rygorem nieważności.\n"
    "3. Umowę sporządzono w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron.";

const char* const schedule_data_notice =
    "Zgodnie z art. 24 ustawy z dnia 29 sierpnia 1997 r. o ochronie danych osobowych informujemy, że administratorem "
    "Pani/Pana danych osobowych jest Przykładowy Serwis Sp. z o.o., ul. Przykładowa 1, 00-000 Miastowo.\n\n"
    "Dane są przetwarzane w celach marketingowych oraz w celu sprawnej obsługi posprzedażnej i mogą być przekazywane "
    "podmiotom powiązanym z administratorem w kraju i za granicą, w tym importerowi: Przykładowy Importer Sp. z o.o., "
    "ul. Importowa 2, 00-001 Miastowo.\n\n"
    "Przysługuje Pani/Panu prawo wglądu do swoich danych oraz ich poprawiania. Podanie danych jest dobrowolne. Na "
    "podany przez Panią/Pana adres e-mail możemy przesyłać oferty handlowe.";

}  // namespace vuk::default_text
