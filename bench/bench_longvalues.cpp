// Folianto's main window over one book with a long value, under the offscreen platform:
//   bench_longvalues [--case FIELD:KIND] [LENGTH...]
// For the Title, the ISBN, the Author and the Comments, each as words and as one run without a
// blank (and the Title also as emoji, which a link percent-encodes), a book whose field holds
// that many characters (20,000 and 200,000 unless given) is opened from the command line, and
// then one character is typed into that field and taken back. Printed for each: the opening,
// from the window's creation until it is idle; one keystroke, until the window has taken it in
// (with the preview and the links laid out again, unless they wait for a pause in the typing,
// as they do for very long values); what the preview and the links then take at the pause;
// then the growth from the first length to the last. The baseline is the same book with a
// short value.
#include "app/mainwin.h"
#include "platform/clipboard.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"
#include "platform/scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct TCase {
    const char* field; // the key in the book
    const char* kind;  // "words", "unbroken" or "emoji"
};

const TCase kCases[] = {
    {"Title", "words"},     {"Title", "unbroken"}, {"Title", "emoji"},
    {"ISBN", "words"},      {"ISBN", "unbroken"},  {"Author", "words"},
    {"Author", "unbroken"}, {"Comments", "words"}, {"Comments", "unbroken"},
};

// A value of about length UTF-16 units of the kind asked for.
QString valueOf(const char* kind, int length) {
    QString v;
    v.reserve(length + 8);
    const QString kind_ = QString::fromLatin1(kind);
    const QString piece = kind_ == u"words"      ? QStringLiteral("lorem ipsum dolor sit amet ")
                          : kind_ == u"unbroken" ? QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                                 : QString::fromUtf8("\xF0\x9F\x93\x9A");
    while (v.size() < length)
        v += piece;
    v.truncate(length);
    return v;
}

QByteArray bookWith(const char* field, const QString& value) {
    QByteArray b = "\xEF\xBB\xBF[File information]\r\nProgram version=1.2.0.0\r\n\r\n"
                   "[Cataloguing]\r\nAuthor=A. Writer\r\nTitle=A Title\r\nISBN=978-0-00-000003-5"
                   "\r\n\r\n[Additional]\r\nComments=Short.\r\n\r\n";
    const QByteArray key = QByteArray("\r\n") + field + '=';
    const qsizetype at = b.indexOf(key) + key.size();
    const qsizetype end = b.indexOf("\r\n", at);
    return b.replace(at, end - at, value.toUtf8());
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct TFigures {
    double openMs = 0, keyMs = 0, viewsMs = 0;
    bool whole = false; // the field holds the value as written
};

TFigures measure(const char* field, const QString& value) {
    QTemporaryDir tmp;
    const QString book = tmp.filePath(QStringLiteral("Long.book"));
    {
        QFile f(book);
        if (!f.open(QIODevice::WriteOnly))
            std::exit(1);
        f.write(bookWith(field, value));
    }
    TRegistryStore store(tmp.filePath(QStringLiteral("reg")));
    TScriptedDialogs dialogs;
    TRecordingShell shell;
    TMemoryClipboard clipboard;
    TFigures out;
    QElapsedTimer t;
    t.start();
    TmainFrm w(TMainServices{dialogs, store, shell, clipboard, {book}, tmp.path()});
    w.show();
    while (!w.FirstShowDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    settle();
    out.openMs = t.nsecsElapsed() / 1e6;

    const QString f = QString::fromLatin1(field);
    QLineEdit* edit = f == u"Title" ? w.eTitle : f == u"ISBN" ? w.eISBN : w.eAuthor;
    QWidget* target = f == u"Comments" ? static_cast<QWidget*>(w.mComments) : edit;
    out.whole = f == u"Comments" ? w.mComments->toPlainText() == value : edit->text() == value;
    if (f == u"Comments")
        w.mComments->moveCursor(QTextCursor::End);
    else
        edit->end(false);
    std::vector<double> ms;
    for (int i = 0; i < 6; ++i) {
        t.restart();
        QTest::keyClick(target, i % 2 ? Qt::Key_Backspace : Qt::Key_A);
        settle();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    out.keyMs = medianOf(ms);
    // What the views take to follow a keystroke when they wait for the pause in the typing
    // (next to nothing when they followed it at once: the keystroke's figure holds that).
    QTest::keyClick(target, Qt::Key_A);
    settle();
    t.restart();
    w.UpdateViews();
    settle();
    out.viewsMs = t.nsecsElapsed() / 1e6;
    if (!dialogs.shown.empty())
        std::fprintf(stderr, "note: %zu dialogs shown\n", dialogs.shown.size());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", FOLIANTO_OFFSCREEN);
    QApplication app(argc, argv);
    std::vector<int> lengths;
    QString only; // FIELD:KIND
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--case") && i + 1 < argc)
            only = QString::fromLatin1(argv[++i]);
        else
            lengths.push_back(std::atoi(argv[i]));
    if (lengths.empty())
        lengths = {20000, 200000};
    measure("Title", QStringLiteral("A Title")); // the first window also fills the caches
    const TFigures base = measure("Title", QStringLiteral("A Title"));
    std::printf("baseline, a short title: opening %.0f ms, one keystroke %.1f ms, the views at "
                "the pause %.1f ms\n",
                base.openMs, base.keyMs, base.viewsMs);
    for (const TCase& c : kCases) {
        if (!only.isEmpty() && only != QLatin1String(c.field) + u':' + QLatin1String(c.kind))
            continue;
        std::vector<TFigures> figures;
        for (int length : lengths) {
            const TFigures f = measure(c.field, valueOf(c.kind, length));
            figures.push_back(f);
            std::printf("%-8s %-8s %7d chars: opening %8.0f ms (%5.1f x baseline), one keystroke "
                        "%8.1f ms, the views at the pause %8.1f ms%s\n",
                        c.field, c.kind, length, f.openMs, f.openMs / base.openMs, f.keyMs,
                        f.viewsMs, f.whole ? "" : " (VALUE NOT HELD WHOLE)");
            std::fflush(stdout);
        }
        if (figures.size() > 1)
            std::printf("%-8s %-8s growth for %.0f x the text: opening %.1f x, keystroke %.1f x\n",
                        c.field, c.kind, double(lengths.back()) / lengths.front(),
                        figures.back().openMs / figures.front().openMs,
                        figures.back().keyMs / figures.front().keyMs);
    }
    return 0;
}
