// Every text the calendar's windows show comes from the string table, so that a language
// module translates it. This reads the window sources for English written straight into
// a call that puts text on the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Calls and constructors whose text argument the user sees.
const std::regex kVisibleTextSink(
    R"(\b(tr|setText|setWindowTitle|setToolTip|setStatusTip|showMessage|addAction|addMenu|addItems?|addTab|)"
    R"(setPlaceholderText|setTitle|drawText|setHeaderLabels?|insertItem|setLabelText|setItemText|setHtml|)"
    R"(setWhatsThis|setInformativeText|addRow|setSuffix|setPrefix|setSpecialValueText|setNameFilters?|)"
    R"(setButtonText|setHorizontalHeaderLabels|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|)"
    R"(QMenu|QMessageBox|QTreeWidgetItem|QTableWidgetItem|QListWidgetItem)\b)");
const std::regex kStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");
const std::regex kLineComment(R"(//[^\n]*)");
const std::regex kBlockComment(R"(/\*[\s\S]*?\*/)");
const std::regex kPreprocessorLine(R"((^|\n)[ \t]*#[^\n]*)");
// Mark-up and placeholders are no words: "<font color=%1>%2</font>" shows nothing of its own.
const std::regex kMarkup(R"(<[^>]*>|&[a-z]+;|%\d)");
const std::regex kWord(R"([A-Za-z]{2})");

// The English literals handed to a visible-text call in one source text, each with the
// statement around it.
std::vector<std::string> VisibleLiterals(std::string source) {
    source = std::regex_replace(source, kBlockComment, " ");
    source = std::regex_replace(source, kLineComment, " ");
    source = std::regex_replace(source, kPreprocessorLine, "\n");
    std::vector<std::string> found;
    std::string statement;
    auto check = [&] {
        // A sink's name inside a literal (a style sheet's "QLabel { ... }") is no call.
        if (std::regex_search(std::regex_replace(statement, kStringLiteral, "\"\""), kVisibleTextSink)) {
            for (std::sregex_iterator it(statement.begin(), statement.end(), kStringLiteral), end; it != end; ++it) {
                const std::string words = std::regex_replace((*it)[1].str(), kMarkup, "");
                if (std::regex_search(words, kWord))
                    found.push_back((*it)[0].str() + " in: " + statement);
            }
        }
        statement.clear();
    };
    bool inLiteral = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (inLiteral && c == '\\' && i + 1 < source.size()) {
            statement += c;
            statement += source[++i];
            continue;
        }
        if (c == '"')
            inLiteral = !inLiteral;
        if (!inLiteral && (c == ';' || c == '{' || c == '}')) {
            check();
            continue;
        }
        statement += c == '\n' ? ' ' : c;
    }
    check();
    return found;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(UiLiterals, TheCheckFindsEnglishPutOnTheScreen) {
    struct Case {
        const char* source;
        std::size_t literals;
    };
    const Case cases[] = {
        {R"(label->setText(QStringLiteral("Hello"));)", 1},
        {R"(auto* b = new QPushButton(QStringLiteral("Close"),
                                        this);)", 1},
        {R"(painter.drawText(rect, Qt::AlignLeft, "Total");)", 1},
        {R"(menu->addAction(tr("Open"), this, [] {});)", 1},
        {R"(box.setWindowTitle(QString::fromUtf8("Saving \"failed\"")) ;)", 1},
        // From the string table, or no words of its own: nothing to translate.
        {R"(label->setText(UiText(kIdReady));)", 0},
        {R"(label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url, UiText(kIdLink)));)", 0},
        {R"(item->setText(QStringLiteral("%1 %2, %3").arg(a).arg(b).arg(c));)", 0},
        {R"(action->setObjectName(QStringLiteral("commandToday"));)", 0},
        {R"(caption->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; }"));)", 0},
        {"// label->setText(\"Old\");\n/* setText(\"Older\") */", 0},
        {"#include \"app/ui/QLabel.h\"\nint x;", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(VisibleLiterals(c.source).size(), c.literals);
    }
}

TEST(UiLiterals, TheWindowsShowNoTextThatBypassesTheStringTable) {
    const std::filesystem::path folder = VESSANT_UI_SOURCE_DIR;
    int files = 0;
    std::ostringstream report;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        ++files;
        for (const std::string& literal : VisibleLiterals(ReadFile(entry.path())))
            report << "\n  " << entry.path().filename().string() << ": " << literal;
    }
    EXPECT_GT(files, 10);
    EXPECT_TRUE(report.str().empty()) << "English texts outside the string table:" << report.str();
}
