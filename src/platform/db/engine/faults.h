// The messages for what goes wrong in either engine.
#pragma once

#include "platform/base/failure.h"

namespace vuk::db {

/// `detail` is the engine's own text; `file` is the container concerned, when that is known. Where the sentence says
/// all there is to say (a busy, full or read-only disk) the engine's text, which is in English, is left out.
inline Failure engine_failure(Fault fault, const QString& detail, const QString& file = {}) {
    const auto text = [&]() -> QString {
        switch (fault) {
            case Fault::Busy: return "Dane są zajęte przez inne stanowisko. Spróbuj ponownie za chwilę.";
            case Fault::DiskFull: return "Brak miejsca na dysku. Nic nie zostało zapisane.";
            case Fault::ReadOnly: return "Baza danych jest tylko do odczytu.";
            case Fault::AccessDenied: return "Brak dostępu do bazy danych.";
            case Fault::WriteFailed: return "Błąd odczytu lub zapisu na dysku.";
            case Fault::ConnectionLost: return "Brak połączenia z serwerem bazy danych.";
            case Fault::NumericOverflow: return "Liczba nie mieści się w polu.";
            case Fault::Structure: return "W bazie danych brak tabeli lub pola. Uruchom weryfikację struktur.";
            case Fault::Damaged: return "Baza danych jest uszkodzona.";
            default: return "Błąd bazy danych.";
        }
    }();
    const bool told = fault == Fault::Busy || fault == Fault::DiskFull || fault == Fault::ReadOnly;
    return {fault, text + (file.isEmpty() ? "" : " Plik: '" + file + "'") +
                       (told || detail.isEmpty() ? "" : " (" + detail.simplified() + ")")};
}

}  // namespace vuk::db
