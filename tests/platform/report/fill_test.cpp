/*
 * Checks how a layout is filled with data: values, sections, lists, included files and pictures.
 * Most tests render a short layout and compare the text of the pages. Render leaves its layout in
 * the test's folder under the name "sample", and some tests then load it from there directly.
 * Faults in a layout are expected as a Failure that names the file.
 */
#include "platform/report/printing.h"
#include "schema/vuk/rezerw.h"

namespace vuk::report {
namespace {

using test::HasText;

class Filling : public Printing {
protected:
    // Page numbers are switched off so that the result holds nothing but the layout's own text.
    QString text(const QString& layout, const Data& data = {}) {
        return render("<page numbers=\"no\">" + layout, data)->text();
    }

    // Takes raw bytes, so a layout may also be badly encoded. The result is the message of the
    // failure, or empty when the layout was accepted.
    QString failure(const QByteArray& layout) {
        (folder / "SAMPLE.HTML").write(layout);
        try {
            Pages(Layouts(folder.path()), {"sample", {}});
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }
};

TEST_F(Filling, ValuesPrintAsPeopleReadThemAndEmptyOnesSkipTheirSection) {
    Rezerw line;
    line.ilosc = 2.5_d;
    line.data_rej = Date(2026, 3, 14);
    Data data;
    data.set("line", line).set_money("sum", 12345.6_d).set_money("paid", 0).set("blank", " ").set("buyer", Data());

    // Inside {{#line}} a name is looked up in the line first and then outside it, which is how
    // {{sum}} is found there.
    EXPECT_EQ(text("{{line.ilosc}} {{#line}}{{data_rej}} {{sum}}{{/line}} {{paid}}", data),
              "2.500 2026.03.14 12 345.60 0.00");
    // Zero prints as 0.00 and yet counts as empty for a section, as do blank text, data without
    // values and fields that were never set.
    for (const QString name : {"paid", "blank", "buyer", "line.cenar", "line.data_upd"})
        EXPECT_EQ(text(QString("{{#%1}}yes{{/%1}}{{^%1}}no{{/%1}}").arg(name), data), "no") << name;
}

TEST_F(Filling, ListsNestAndKnowTheirEnds) {
    Data data;
    data.set_list("none").add("groups", Data().add("items", Data().set("x", "a")).add("items", Data().set("x", "b")));
    // The copy must keep its single group when the original gets a second one below.
    const Data earlier = data;
    data.add("groups", Data().add("items", Data().set("x", "c")));

    // @number and @last belong to the innermost list. In the first group "a" is not last and gets
    // a comma, while "b" is last and gets none, which gives "1=a,b". A section on the count of an
    // empty list is skipped.
    const QString layout =
        "{{#groups.count}}{{groups.count}}:{{/groups.count}}{{#none.count}}!{{/none.count}}"
        "{{#groups}} {{@number}}={{#items}}{{x}}{{^@last}},{{/@last}}{{/items}}{{/groups}}";
    EXPECT_EQ(text(layout, data), "2: 1=a,b 2=c");
    EXPECT_EQ(text(layout, earlier), "1: 1=a,b");
}

TEST_F(Filling, AValueNeverBecomesMarkup) {
    const QString typed = "<b>A&B</b> {{other}} <page-break>";
    // Triple braces escape the value just as double ones do, and braces inside a value are not
    // filled in again.
    EXPECT_EQ(text("{{x}} {{{x}}}", Data().set("x", typed)), typed + " " + typed);

    render("{{x}}");
    // \r\n counts as one line break, and so does a lone \r or \n.
    EXPECT_EQ(fill_layout(Layouts(folder.path()), "sample", Data().set("x", "a\r\nb\rc\nd")).html, "a<br>b<br>c<br>d");
}

TEST_F(Filling, MisspeltNamesAreNoted) {
    // A name that is set but empty is known, so "name" and "car.make" are not noted. A misspelt
    // section is noted like a misspelt value.
    const auto pages = render("{{name}}{{nmae}}{{#lnies}}{{/lnies}}{{car.mkae}}{{#car}}{{make}}{{name}}{{/car}}",
                              Data().set("name", "").set("car", Data().set("make", "")));
    EXPECT_EQ(pages->unknown_names(), QStringList({"nmae", "lnies", "car.mkae"}));
}

TEST_F(Filling, AnInstallationsFileReplacesTheBuiltInOne) {
    // Without data the built-in signatures print nothing. The file is found although its name
    // differs in case from the one in the layout.
    EXPECT_EQ(text("{{> signatures}}"), "");
    (folder / "Signatures.html").write("własne");
    EXPECT_EQ(text("{{> signatures}}"), "własne");

    // A layout named sample does exist one folder up, but a name must not lead out of the layouts'
    // folder.
    EXPECT_FALSE(Layouts((folder / "inner").make_folder()).has("../sample"));
    EXPECT_EQ(test::fault_of([] { Pages(Layouts(), {"no_such_layout", {}}); }), Fault::FileMissing);
}

TEST_F(Filling, ABrokenFileIsNamed) {
    // Among these are a file that includes itself, an empty file, text that is not UTF-8 and a
    // misspelt attribute. Each has to fail, not print something incomplete.
    for (const char* layout : {"{{#lines}} open", "{{name", "{{> missing}}", "{{> sample}}", "",
                               "Windows \xb3\xf3\x64\x9f", "<page margins=\"1 2\">", "<page orientaton=\"landscape\">"})
        EXPECT_THAT(failure(layout), HasText("SAMPLE.HTML")) << layout;
}

TEST_F(Filling, OnlyPicturesFromTheDataArePrinted) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save((folder / "logo.png").native()));
    (folder / "torn.jpg").write("not a picture");
    Data data;
    data.set_picture("file", folder / "logo.png").set_picture("bytes", (folder / "logo.png").read());
    data.set_picture("memory", logo).set_picture("gone", folder / "gone.jpg").set_picture("torn", folder / "torn.jpg");
    // Counts the images of 40 by 20 pixels in the finished PDF, which is the size of the logo.
    const auto pictures_in = [&](const QString& layout) {
        save_pdf(sheets_of(render(layout, data)));
        return output_of("pdfimages", {"-list", "out.pdf"}).count(QRegularExpression("image +40 +20"));
    };

    for (const QString name : {"file", "bytes", "memory"}) EXPECT_EQ(pictures_in("<img src=\"{{" + name + "}}\">"), 1);
    // A picture that is missing or cannot be read counts as empty, so its section is skipped and
    // no error is raised.
    EXPECT_EQ(text("a<img src=\"{{gone}}\">{{#torn}}torn{{/torn}}{{#file}}b{{/file}}", data), "ab");
    // The same file that printed from the data is ignored when the layout names its path, both as
    // a picture and as a background.
    EXPECT_EQ(pictures_in(QString("<img src=\"%1\"><table background=\"%1\"><tr><td>x</td></tr></table>")
                              .arg((folder / "logo.png").native())),
              0);
}

TEST(BuiltInLayouts, NoNameIsUsedTwice) {
    std::set<QString> names;
    // Names are compared without folder and case, so two files in different folders would collide
    // here.
    for (const QString& file : built_in_files())
        EXPECT_TRUE(names.insert(QFileInfo(file).fileName().toLower()).second) << file;
    EXPECT_TRUE(names.contains("style.css"));
}

}  // namespace
}  // namespace vuk::report
