// Clients and their persons for the registers' tests.
#pragma once

#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "schema/vuk/odb_cent.h"
#include "screens/registers.h"

namespace vuk::test {

struct RegistersTest : ScreenTest {
    Odbiorcy add_client(int code, const QString& name, const std::function<void(Odbiorcy&)>& more = {}) {
        return add<Odbiorcy>([&](Odbiorcy& client) {
            client.kod = code;
            client.nazwa = without_polish_letters(name).toUpper();
            client.nazwa_1 = name;
            client.nazwa_3 = "61-001 Poznań";
            // The house number stays between 1 and 90: code 105 gives 105 % 90 + 1 = 16.
            client.nazwa_4 = "ul. Lipowa " + QString::number(code % 90 + 1);
            client.status = "K";
            // Comes before nip_0 is worked out, so that a tax number set here gets its matching
            // digits. A nip_0 set here would be overwritten.
            if (more) more(client);
            client.nip_0 = cnv_nip(client.nip);
        });
    }

    /// A firm that two branches of the group know, and that owes one of them.
    void add_central_entry() {
        // nip and nip_0 are the same number and are both written by hand here, so they must be
        // changed together.
        add<OdbCent>([](OdbCent& entry) {
            entry.nip = "779-000-11-22";
            entry.nip_0 = "7790001122";
            entry.nazwa = "TRANSBUD";
            entry.nazwa_1 = "Transbud";
            entry.nazwa_2 = "Sp. z o.o.";
            entry.nazwa_3 = "62-020 Swarzędz";
            entry.nazwa_4 = "ul. Polna 4";
            entry.kod_0 = 15;
            entry.kod_3 = 208;
            entry.zalega_3 = 1250.5_d;
        });
    }

    // For a client that must exist: value() throws if there is none with this code.
    Odbiorcy client(int code) const { return find_client(ctx, code).value(); }
};

}  // namespace vuk::test
