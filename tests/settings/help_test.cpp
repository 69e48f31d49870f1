// The help texts, and the screens that they describe.
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>

#include "common/tools.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "screens/documents.h"
#include "screens/orders.h"
#include "screens/schedule.h"
#include "screens/settings.h"
#include "settings/rules/help.h"

namespace vuk::test {

namespace {

using HelpTest = WithUser<SampleSiteTest>;

struct Shown {
    QStringList captions;
    /// The letters underlined in the captions, which Alt takes to their buttons.
    QStringList access_keys;
};

/// What the buttons and tabs within `roots` show. A caption that is a single sign, a day or a station's name from the
/// settings is the site's data, not the screen's.
Shown shown_in(const std::vector<const QWidget*>& roots) {
    static const QRegularExpression day(R"(\d{4}\.\d{2}\.\d{2})");
    Shown shown;
    const auto take = [&](QString text) {
        const qsizetype ampersand = text.indexOf(u'&');
        if (ampersand >= 0 && ampersand + 1 < text.size()) {
            const QString key = QString("Alt+") + text.at(ampersand + 1).toUpper();
            if (!shown.access_keys.contains(key)) shown.access_keys << key;
        }
        text.remove(u'&').remove(day);
        text = text.trimmed();
        if (text.size() < 2 || text.startsWith(u'[') || shown.captions.contains(text)) return;
        shown.captions << text;
    };
    for (const QWidget* root : roots) {
        QList<const QAbstractButton*> buttons = root->findChildren<const QAbstractButton*>();
        if (const auto* itself = qobject_cast<const QAbstractButton*>(root)) buttons << itself;
        for (const auto* button : buttons) take(button->text());
        for (const auto* tabs : root->findChildren<const QTabBar*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) take(tabs->tabText(tab));
        }
    }
    return shown;
}

}  // namespace

TEST_F(HelpTest, EveryTopicHasAHeadingAndSeveralParagraphs) {
    for (const QString& code : settings::help_codes()) {
        const QString text = settings::help_topic(code).text;
        const QStringList lines = text.split(u'\n');
        ASSERT_GT(lines.size(), 2) << code;
        EXPECT_EQ(lines[0], "") << code;
        const QString heading = lines[1].section(" (", 0, 0);  // a note in brackets may follow
        EXPECT_EQ(heading, heading.toUpper()) << code;
        const auto paragraphs = text.split(QRegularExpression(R"(\n\s*\n)"), Qt::SkipEmptyParts).size();
        EXPECT_GE(paragraphs, 5) << code;
    }
}

// Each topic that the program opens names the buttons, tabs and Alt keys of its screen as the screen shows them.
TEST_F(HelpTest, TheProgramsTopicsNameWhatTheirScreensShow) {
    struct Case {
        QString code;
        std::function<void()> open;
        /// The parts of the window that the topic covers; none means the whole window.
        QStringList parts;
        /// The captions there are at least, so that the right window was looked at.
        qsizetype least = 3;
    };
    const std::vector<Case> cases{
        {"VUK1", [&] { show_page(screens::board_page(ctx)); }, {}},
        // The monitor's other buttons bear signs, numbers or no caption at all.
        {"MONIT", [&] { user.click("bt_mon"); }, {}, 2},
        {"VUK2", [&] { show_page(screens::archive_page(ctx)); }, {}},
        {"HASLA",
         [&] {
             user.start([&] { common::sys_kody(ctx); });
             user.enter("pole_haslo", general_password);
         },
         {}},
        {"GRAFIK", [&] { user.start([&] { screens::main_grafik(ctx, true); }); }, {}},
        // The contracts' page; the other options belong to the schedule.
        {"JAQ1", [&] { user.start([&] { screens::opc_graf(ctx); }); }, {"pg_um", "bt_zap", "bt_end"}},
    };
    for (const Case& each : cases) {
        each.open();
        std::vector<const QWidget*> roots;
        for (const QString& part : each.parts) roots.push_back(&user.find<QWidget>(part));
        if (roots.empty()) roots.push_back(&user.front_form());
        const Shown shown = shown_in(roots);
        const QString text = settings::help_topic(each.code).text;
        EXPECT_GE(shown.captions.size(), each.least) << each.code.toStdString();
        for (const QString& caption : shown.captions) {
            EXPECT_TRUE(text.contains("\"" + caption)) << each.code.toStdString() << ": " << caption.toStdString();
        }
        for (const QString& key : shown.access_keys) {
            EXPECT_TRUE(text.contains(key)) << each.code.toStdString() << ": " << key.toStdString();
        }
        if (each.code == "MONIT") user.close();
        if (each.code == "HASLA" || each.code == "GRAFIK") user.close();
    }
}

// The window's own rules: the code is compared exactly, the topic's hidden field is set, and whatever the user types
// into the text is dropped with the window.
TEST_F(HelpTest, TheCodeIsComparedExactlyAndTypingIsLostWithTheWindow) {
    const auto fields_set = [&] {
        QStringList set;
        for (const QString& code : settings::help_codes()) {
            const QString name = "pole_" + code.toLower();
            EXPECT_FALSE(user.visible(name)) << name.toStdString();
            if (user.text(name).trimmed() != "0") set << code;
        }
        return set;
    };
    for (const QString code : {"grafik", "GRAFIK ", "", "XYZ"}) {
        user.start([&] { screens::xol_help(ctx, code, screens::OpenHelp::Ignore); });
        EXPECT_EQ(user.text("lab_opis"), "") << code.toStdString();
        EXPECT_EQ(user.text("pole_info"), "Brak informacji na podany temat...");
        EXPECT_EQ(fields_set(), QStringList{}) << code.toStdString();
        user.press("Esc");
    }
    user.start([&] { screens::xol_help(ctx, "ABCXYZ", screens::OpenHelp::Ignore); });
    EXPECT_EQ(user.text("lab_opis"), "Analizator stanów optymalnych");
    EXPECT_EQ(fields_set(), QStringList{"ABCXYZ"});
    const QString text = user.text("pole_info");
    EXPECT_NE(text, settings::help_topic("ABC").text);
    user.type("pole_info", "moja notatka");
    user.click("bt_end");
    EXPECT_EQ(user.window(), "");
    user.start([&] { screens::xol_help(ctx, "ABCXYZ", screens::OpenHelp::Ignore); });
    EXPECT_EQ(user.text("pole_info"), text);
}

// Each "?" of the program's screens opens its topic in the one shared window, brings that window back whatever it
// shows, or opens one more window of its own.
TEST_F(HelpTest, EachScreensHelpButtonReplacesKeepsOrAddsAWindow) {
    const auto windows = [] {
        int count = 0;
        for (const QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == "xol_help" && top->isVisible();
        return count;
    };
    user.start([&] { common::sys_kody(ctx); });
    user.enter("pole_haslo", general_password);
    user.click("bt_help");
    user.switch_to("get_users");
    user.click("bt_help");
    EXPECT_EQ(user.text("lab_opis"), "Definiowanie indentyfikatorów i uprawnień");
    EXPECT_EQ(windows(), 1);
    user.switch_to("get_users");
    user.close();

    // The monitor only goes back to the open window; once it is closed, its own topic opens.
    show_page(screens::board_page(ctx));
    user.click("bt_mon");
    user.click("Command3");
    EXPECT_EQ(user.text("lab_opis"), "Definiowanie indentyfikatorów i uprawnień");
    EXPECT_EQ(user.focused(), "pole_info");
    user.press("Esc");
    EXPECT_EQ(windows(), 0);
    user.switch_to("monit");
    user.click("Command3");
    EXPECT_EQ(user.text("lab_opis"), "Monitor stanu zleceń");
    user.switch_to("monit");
    user.close();
    user.switch_to("board");
    user.click("Command104");
    EXPECT_EQ(user.text("lab_opis"), "Obsługa bieżących zleceń");
    show_page(screens::archive_page(ctx));
    user.switch_to("archiwum");
    user.click("bt_help");
    EXPECT_EQ(user.text("lab_opis"), "Obsługa dokumentów archiwalnych");
    EXPECT_EQ(windows(), 1);

    // Both schedule options forms open one more window at each click, beside the shared one.
    user.start([&] { screens::opc_graf(ctx); });
    user.click("page_umowy");
    for (int click = 0; click < 2; ++click) {
        user.switch_to("opc_graf");
        user.click("Command1");
    }
    user.switch_to("opc_graf");
    user.close();
    user.start([&] { screens::opc_graf0(ctx); });
    user.click("Command1");
    EXPECT_EQ(user.text("lab_opis"), "Definiowanie umowy i oświadczenia");
    EXPECT_EQ(windows(), 4);
    user.switch_to("opc_graf0");
    user.close();
    user.switch_to("board");
    user.click("bt_mon");
    user.click("Command3");
    EXPECT_EQ(user.text("lab_opis"), "Obsługa dokumentów archiwalnych");
    EXPECT_EQ(windows(), 4);
}

}  // namespace vuk::test
