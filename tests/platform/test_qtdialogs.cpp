// The real Qt dialogs of the dialogs service, driven while they are up: where they start,
// what their name box holds, and what a link clicked in a task dialog raises.
#include "../shared/qstringprint.h"
#include "platform/exceptions.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/qt/qtdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs `inside` on the modal dialog of type D as soon as it is up; `inside` closes it.
template <class D> void whenModal(std::function<void(D*)> inside) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inside] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            inside(d);
        }
    });
    timer->start();
}

// Waits, with the events running, until the condition holds or five seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return condition();
}

QPushButton* acceptButton(QFileDialog* d) {
    for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
        if (d->findChild<QDialogButtonBox*>()->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// What a label shows: its text, or the text that its markup renders.
QString shownText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// What every label of the modal dialog of type D shows, as soon as it is up; then closes it.
template <class D> void recordShownTexts(QStringList& shown) {
    whenModal<D>([&shown](D* d) {
        for (const QLabel* label : d->template findChildren<QLabel*>())
            shown.append(shownText(label));
        d->reject();
    });
}

struct QtDialogs : ::testing::Test {
    QTemporaryDir tmp;
    QString folder; // with its final delimiter, as the programs hand folders over
    TQtDialogs dialogs;
    void SetUp() override {
        folder = tmp.filePath(QStringLiteral("cat")) + u'/';
        ASSERT_TRUE(QDir().mkpath(folder));
    }
};

} // namespace

TFolderDialogSpec folderSpec(const QString& initialDir) {
    TFolderDialogSpec spec;
    spec.title = QStringLiteral("Select Directory");
    spec.okButtonLabel = QStringLiteral("Select");
    spec.initialDir = initialDir;
    return spec;
}

QLineEdit* nameBoxOf(QFileDialog* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types `text` into the name box as a user does, with the focus in it.
void typeName(QFileDialog* d, const QString& text) {
    QApplication::setActiveWindow(d);
    nameBoxOf(d)->setFocus();
    nameBoxOf(d)->setText(text);
}

// What the folder dialog showed when it came up, what its name box held when Select was
// pressed, whether Select could be pressed and took it, and the warning of a refusal.
struct TFolderDialogSeen {
    QString title, okText, folder, nameBox, nameBoxAtSelect, warning;
    bool foldersOnly = false, selectEnabled = false, refused = false;
};

// Shows the folder dialog with the preset, notes what it shows, does what the user does
// (`act`, when given) and presses Select; a dialog that refuses is closed. Returns the
// folder the service gave back.
QString chooseFolderAfter(TQtDialogs& dialogs, const QString& preset, TFolderDialogSeen& seen,
                          const std::function<void(QFileDialog*)>& act) {
    whenModal<QFileDialog>([&](QFileDialog* d) {
        seen.title = d->windowTitle();
        seen.okText = acceptButton(d)->text();
        seen.folder = d->directory().absolutePath();
        seen.nameBox = nameBoxOf(d)->text();
        seen.foldersOnly =
            d->fileMode() == QFileDialog::Directory && d->testOption(QFileDialog::ShowDirsOnly);
        if (act)
            act(d);
        seen.selectEnabled = waitFor([&] { return acceptButton(d)->isEnabled(); });
        seen.nameBoxAtSelect = nameBoxOf(d)->text();
        // Select, as Enter in the name box presses it: a path that is not there is refused
        // with a warning, and the dialog stays.
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.warning = box->text();
                box->accept();
            }
        });
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        seen.refused = d->isVisible();
        if (seen.refused)
            d->reject();
    });
    return dialogs.SelectFolder(folderSpec(preset));
}

// The same with `typed` (when not null) typed into the name box.
QString chooseFolder(TQtDialogs& dialogs, const QString& preset, TFolderDialogSeen& seen,
                     const QString& typed = QString()) {
    return chooseFolderAfter(dialogs, preset, seen, [&typed](QFileDialog* d) {
        if (!typed.isNull())
            typeName(d, typed);
    });
}

// The toolkit's folder dialog, for existing folders: it shows the preset folder with the
// preset's path in its name box, and Select at once takes that folder.
TEST_F(QtDialogs, FolderDialogTakesItsPresetFolderAtOnce) {
    TFolderDialogSeen seen;
    const QString chosen = chooseFolder(dialogs, folder, seen);
    EXPECT_EQ(seen.title, QStringLiteral("Select Directory"));
    EXPECT_EQ(seen.okText, QStringLiteral("Select"));
    EXPECT_TRUE(seen.foldersOnly);
    EXPECT_EQ(seen.folder, QDir(folder).absolutePath());
    EXPECT_EQ(seen.nameBox, folder);
    EXPECT_FALSE(seen.refused);
    EXPECT_EQ(chosen, folder.chopped(1)); // the callers append the one final delimiter
}

// A preset folder that is gone still stands in the name box, and Select refuses it.
TEST_F(QtDialogs, FolderDialogRefusesAPresetThatIsGone) {
    const QString gone = folder + QStringLiteral("gone/");
    TFolderDialogSeen seen;
    EXPECT_EQ(chooseFolder(dialogs, gone, seen), QString());
    EXPECT_EQ(seen.nameBox, gone);
    EXPECT_TRUE(seen.refused);
}

// What is typed into the name box is taken from the folder the dialog shows ("~" being the
// home folder), with the final delimiters left to the callers.
TEST_F(QtDialogs, FolderDialogTakesATypedPathFromTheFolderShown) {
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("books")));
    // A link to a folder elsewhere, beside which stands another folder named books.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("elsewhere/in")));
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("elsewhere/shelves")));
    ASSERT_TRUE(
        QFile::link(folder + QStringLiteral("elsewhere/in"), folder + QStringLiteral("link")));
    const auto real = [&](const QString& name) { return QDir(folder + name).canonicalPath(); };
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path())); // the working folder, which is not the one shown
    struct Case {
        QString typed, chosen;
    };
    const Case cases[] = {
        {QStringLiteral("books"), folder + QStringLiteral("books")},
        {QStringLiteral("books//"), folder + QStringLiteral("books")},
        {folder + QStringLiteral("books/"), folder + QStringLiteral("books")},
        {QStringLiteral("~"), QDir::homePath()},
        {QStringLiteral("/"), QStringLiteral("/")},
        // The folder the system reaches, not the one the text would name.
        {QStringLiteral("link/../shelves"), real(QStringLiteral("elsewhere/shelves"))},
        {folder + QStringLiteral("link/../shelves/"), real(QStringLiteral("elsewhere/shelves"))},
        {QStringLiteral("./books"), real(QStringLiteral("books"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolder(dialogs, folder, seen, c.typed), c.chosen);
        EXPECT_FALSE(seen.refused);
    }
    QDir::setCurrent(cwd);
}

// The folder dialog's own widgets, as the user reaches them.
template <class W> W* part(QFileDialog* d, const char* name) {
    W* w = d->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// Clicks (or double-clicks) the entry for `path` in a view of the dialog once it is listed.
void clickEntry(QAbstractItemView* view, const QString& path, bool twice = false) {
    auto* model = qobject_cast<const QFileSystemModel*>(view->model());
    QModelIndex index;
    ASSERT_TRUE(waitFor([&] {
        index = model ? model->index(path) : view->model()->index(0, 0);
        for (int row = 0; !model && row < view->model()->rowCount(); ++row) {
            const QModelIndex at = view->model()->index(row, 0);
            // A place in the side bar names its folder by a URL.
            if (at.data(Qt::UserRole + 1).toUrl() == QUrl::fromLocalFile(path))
                index = at;
        }
        return index.isValid() && view->visualRect(index).isValid();
    })) << path.toStdString();
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice) // the second click's press comes before the double-click, as on a screen
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The view that lists the folder: the list or the details, as the toolkit last left it.
QAbstractItemView* folderView(QFileDialog* d) {
    auto* list = part<QAbstractItemView>(d, "listView");
    return list->isVisible() ? list : part<QAbstractItemView>(d, "treeView");
}

// Waits until the dialog shows `folder`, and its events have run.
void waitShown(QFileDialog* d, const QString& folder) {
    EXPECT_TRUE(waitFor([&] { return d->directory().absolutePath() == folder; }))
        << d->directory().absolutePath().toStdString();
    QApplication::processEvents();
}

// After a move to another folder, whichever way, Select takes the folder shown, and the
// name box shows it; a folder then selected in the list, or a name then typed, is taken
// instead.
TEST_F(QtDialogs, FolderDialogSelectTakesTheFolderShownAfterAMove) {
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("books")));
    const QString above = QDir(tmp.path()).absolutePath(); // the preset folder's parent
    const QString cat = above + QStringLiteral("/cat"), books = cat + QStringLiteral("/books");
    const auto up = [&](QFileDialog* d) {
        part<QAbstractButton>(d, "toParentButton")->click();
        waitShown(d, above);
    };
    const auto back = [&](QFileDialog* d) {
        part<QAbstractButton>(d, "backButton")->click();
        waitShown(d, cat);
    };
    struct Case {
        const char* name;
        std::function<void(QFileDialog*)> act;
        QString chosen;
        bool nameBoxShowsIt; // with its final delimiter, as the preset stands there
    };
    const Case cases[] = {
        {"Up", up, above, true},
        {"Up, Back",
         [&](QFileDialog* d) {
             up(d);
             back(d);
         },
         cat, true},
        {"Up, Back, Forward",
         [&](QFileDialog* d) {
             up(d);
             back(d);
             part<QAbstractButton>(d, "forwardButton")->click();
             waitShown(d, above);
         },
         above, true},
        {"a double-click into a folder",
         [&](QFileDialog* d) {
             clickEntry(folderView(d), books, true);
             waitShown(d, books);
         },
         books, true},
        {"a place in the side bar",
         [&](QFileDialog* d) {
             clickEntry(part<QAbstractItemView>(d, "sidebar"), QDir::homePath());
             waitShown(d, QDir::homePath());
         },
         QDir::homePath(), true},
        {"the Look in list",
         [&](QFileDialog* d) {
             auto* lookIn = part<QComboBox>(d, "lookInCombo");
             lookIn->showPopup(); // it lists the folders above the one shown
             clickEntry(lookIn->view(), above);
             waitShown(d, above);
         },
         above, true},
        {"Up, then a folder selected in the list",
         [&](QFileDialog* d) {
             up(d);
             clickEntry(folderView(d), cat);
         },
         cat, false},
        {"Up, then a name typed",
         [&](QFileDialog* d) {
             up(d);
             typeName(d, QStringLiteral("cat/books"));
         },
         books, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolderAfter(dialogs, folder, seen, c.act), c.chosen);
        EXPECT_EQ(seen.nameBox, folder); // the preset stands there when the dialog opens
        if (c.nameBoxShowsIt) {
            EXPECT_EQ(seen.nameBoxAtSelect, IncludeTrailingPathDelimiter(c.chosen));
        }
        EXPECT_FALSE(seen.refused);
    }
}

// Clicks Up and waits until the dialog shows `folder` (empty: the list of drives).
void clickUp(QFileDialog* d, const QString& folder) {
    part<QAbstractButton>(d, "toParentButton")->click();
    if (!folder.isEmpty())
        return waitShown(d, folder);
    EXPECT_TRUE(waitFor([&] { return d->findChild<QFileSystemModel*>()->rootPath() == ""; }));
    QApplication::processEvents();
}

// The toolkit reads a name box that holds a double quote as a list of quoted names: a folder
// shown whose path holds one is still the folder Select takes, and the box, which cannot say
// it, stays empty.
TEST_F(QtDialogs, FolderDialogTakesTheFolderShownWhateverItsPathHolds) {
    const QString base = QDir(tmp.path()).absolutePath();
    const QString quoted = base + QStringLiteral("/q\"b"), inQuoted = quoted + QStringLiteral("/b");
    const QString f = base + QStringLiteral("/f"), fQuoted = f + QStringLiteral("/q\"b");
    // The folders that the box's text read as quoted names leads to.
    for (const QString& p : {inQuoted, f + QStringLiteral("/cat"), fQuoted + QStringLiteral("/b")})
        ASSERT_TRUE(QDir().mkpath(p));
    struct Case {
        const char* name;
        QString preset;
        std::function<void(QFileDialog*)> act;
        QString chosen;
    };
    const Case cases[] = {
        {"Up to it", inQuoted + u'/', [&](QFileDialog* d) { clickUp(d, quoted); }, quoted},
        {"a double-click into it", f + QStringLiteral("/cat/"),
         [&](QFileDialog* d) {
             clickUp(d, f);
             clickEntry(folderView(d), fQuoted, true);
             waitShown(d, fQuoted);
         },
         fQuoted},
        {"the preset at once", inQuoted + u'/', nullptr, inQuoted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolderAfter(dialogs, c.preset, seen, c.act), c.chosen);
        EXPECT_EQ(seen.nameBoxAtSelect, QString());
        EXPECT_FALSE(seen.refused) << seen.warning.toStdString();
    }
}

// Up from the root folder shows the list of drives, whose one entry is the root folder: the
// name box shows it, and Select takes it.
TEST_F(QtDialogs, FolderDialogTakesTheRootFromTheListOfDrives) {
    TFolderDialogSeen seen;
    EXPECT_EQ(chooseFolderAfter(dialogs, folder, seen,
                                [&](QFileDialog* d) {
                                    for (QDir above(folder); above.cdUp();)
                                        clickUp(d, above.absolutePath());
                                    clickUp(d, QString());
                                }),
              QStringLiteral("/"));
    EXPECT_TRUE(seen.selectEnabled);
    EXPECT_EQ(seen.nameBoxAtSelect, QStringLiteral("/"));
    EXPECT_FALSE(seen.refused) << seen.warning.toStdString();
}

// Select refuses a folder that is not there with the toolkit's warning, which names the whole
// folder: the toolkit's own named only its part after the final delimiter, which is none.
TEST_F(QtDialogs, FolderDialogWarningNamesTheFolderThatIsNotThere) {
    const QString cat = folder.chopped(1), gone = folder + QStringLiteral("gone");
    struct Case {
        const char* name;
        QString preset;
        std::function<void(QFileDialog*)> act;
        QString named;
    };
    const Case cases[] = {
        {"a preset that is gone", gone + u'/', nullptr, gone},
        {"the folder shown, removed", folder,
         [&](QFileDialog*) { ASSERT_TRUE(QDir(cat).removeRecursively()); }, cat},
        {"the folder shown after a move, removed", folder + QStringLiteral("books/"),
         [&](QFileDialog* d) {
             clickUp(d, cat);
             QDir(cat).removeRecursively();
         },
         cat},
        {"the folder shown, renamed", folder,
         [&](QFileDialog*) { ASSERT_TRUE(QDir().rename(cat, cat + QStringLiteral("2"))); }, cat},
        {"a name typed with a final delimiter", folder,
         [](QFileDialog* d) { typeName(d, QStringLiteral("gone/")); }, gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(cat + QStringLiteral("2")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("books")));
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolderAfter(dialogs, c.preset, seen, c.act), QString());
        EXPECT_TRUE(seen.refused);
        EXPECT_EQ(seen.warning, c.named + QStringLiteral("\nDirectory not found.\nPlease verify "
                                                         "the correct directory name was given."));
    }
}

// New Folder makes a folder in the folder shown and selects it, so that Select takes it: the
// name box shows it, under the name it is given in the list as well.
TEST_F(QtDialogs, FolderDialogNameBoxShowsTheNewFolder) {
    const auto newFolder = [](QFileDialog* d) {
        // The name box has the focus, as when the dialog comes up on a desktop.
        QApplication::setActiveWindow(d);
        nameBoxOf(d)->setFocus();
        part<QAbstractButton>(d, "newFolderButton")->click();
        QApplication::processEvents();
    };
    struct Case {
        const char* name;
        std::function<void(QFileDialog*)> act;
        QString chosen;
    };
    const Case cases[] = {
        {"as it is made", newFolder, folder + QStringLiteral("New Folder")},
        {"named in the list",
         [&](QFileDialog* d) {
             newFolder(d);
             auto* editor = folderView(d)->viewport()->findChild<QLineEdit*>();
             ASSERT_TRUE(editor);
             editor->setText(QStringLiteral("Books"));
             QTest::keyClick(editor, Qt::Key_Return);
             // The view hands the name over once the key's events are done.
             EXPECT_TRUE(waitFor([&] { return QDir(folder + QStringLiteral("Books")).exists(); }));
         },
         folder + QStringLiteral("Books")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolderAfter(dialogs, folder, seen, c.act), c.chosen);
        EXPECT_EQ(seen.nameBoxAtSelect, c.chosen + u'/');
        EXPECT_FALSE(seen.refused) << seen.warning.toStdString();
        QDir(c.chosen).removeRecursively();
    }
}

// A preset folder that is gone, or that the toolkit cannot reach by its name, opens the
// dialog at the nearest folder above it that is there, not in the working folder; the preset
// stands in the name box where the box can hold it, and Select at once refuses it.
TEST_F(QtDialogs, FolderDialogOpensAtTheNearestFolderThatIsThere) {
    const QString cat = folder.chopped(1), base = QDir(tmp.path()).absolutePath();
    ASSERT_TRUE(QDir().mkdir(base + QStringLiteral("/q\"b")));
    const QByteArray notUtf8 = folder.toUtf8() + "caf\xE9";
    ASSERT_EQ(::mkdir(notUtf8.constData(), 0755), 0);
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base + QStringLiteral("/q\"b"))); // elsewhere
    struct Case {
        QString preset, opensAt, nameBox;
    };
    const Case cases[] = {
        {folder + QStringLiteral("gone/"), cat, folder + QStringLiteral("gone/")},
        {folder + QStringLiteral("gone/deeper/"), cat, folder + QStringLiteral("gone/deeper/")},
        {FileNameFromNative(notUtf8 + '/'), cat, folder + QStringLiteral("caf\u00E9/")},
        {base + QStringLiteral("/q\"b/gone/"), base + QStringLiteral("/q\"b"), QString()},
        {base + QStringLiteral("/z\"q/b/"), base, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset.toStdString());
        TFolderDialogSeen seen;
        EXPECT_EQ(chooseFolder(dialogs, c.preset, seen), QString());
        EXPECT_EQ(seen.folder, c.opensAt);
        EXPECT_EQ(seen.nameBox, c.nameBox);
        EXPECT_TRUE(seen.refused);
    }
    QDir::setCurrent(cwd);
}

// A preset folder whose name is not UTF-8, which the toolkit cannot reach, stands in the name
// box as it is shown, and Select at once keeps it by its bytes, not a folder named alike in
// UTF-8 beside it; without that one, Select refuses it.
TEST_F(QtDialogs, FolderDialogKeepsAPresetNotUtf8) {
    const QByteArray native = folder.toUtf8() + "caf\xE9";
    ASSERT_EQ(::mkdir(native.constData(), 0755), 0);
    const QString preset = FileNameFromNative(native + '/');
    const QString shown = folder + QStringLiteral("caf\u00E9/");
    TFolderDialogSeen seen;
    EXPECT_EQ(chooseFolder(dialogs, preset, seen), QString());
    EXPECT_EQ(seen.nameBox, shown);
    EXPECT_TRUE(seen.refused);
    ASSERT_TRUE(QDir().mkdir(shown));
    EXPECT_EQ(NativeFileName(chooseFolder(dialogs, preset, seen)), native);
    EXPECT_FALSE(seen.refused);
}

// Every file dialog, opening, saving or choosing a folder, types the files it lists by their
// names alone: the toolkit's own way opened each file whose extension it did not know to
// read its start, which over a folder of many books stopped the program for seconds.
TEST_F(QtDialogs, FileDialogsTypeFilesByTheirNamesAlone) {
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return QFileInfo(f.fileName());
    };
    const QByteArray pdfStart = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n";
    const QFileInfo looksLikePdf = write("Doe - Notes.book", pdfStart);
    const QFileInfo empty = write("Eco - Island.book", "");
    const QFileInfo text = write("list.txt", pdfStart);
    const QFileInfo bare = write("README", pdfStart);
    const QFileInfo dir(folder);
    // Read from its start, the first book is a PDF: that is what the name must win over. In
    // the tests' own MIME database, installed programs or not, ".book" names no type.
    ASSERT_NE(QFileIconProvider().type(looksLikePdf).toStdString(),
              QFileIconProvider().type(empty).toStdString());

    TFileDialogSpec inFolder;
    inFolder.initialDir = folder;
    const std::function<void(TQtDialogs&)> kinds[] = {
        [&](TQtDialogs& d) { d.OpenFile(inFolder); },
        [&](TQtDialogs& d) { d.SaveFile(inFolder); },
        [&](TQtDialogs& d) { d.SelectFolder(folderSpec(folder)); },
    };
    for (const auto& open : kinds) {
        QStringList types;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            ASSERT_TRUE(d->iconProvider());
            for (const QFileInfo& info : {looksLikePdf, empty, text, bare, dir})
                types.append(d->iconProvider()->type(info));
            d->reject();
        });
        open(dialogs);
        ASSERT_EQ(types.size(), 5);
        EXPECT_EQ(types[0], QStringLiteral("book File"));
        EXPECT_EQ(types[1], types[0]);
        EXPECT_EQ(types[2],
                  QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment());
        EXPECT_EQ(types[3], QStringLiteral("File"));
        EXPECT_EQ(types[4], QFileIconProvider().type(dir)); // folders as the toolkit types them
    }
}

// A save dialog whose preset name is a folder starts in that folder with an empty name box:
// Save at once saves nothing, least of all a file named like the folder inside it.
TEST_F(QtDialogs, SaveDialogPresetWithAFolderOnlyOpensIt) {
    QString nameBox = QStringLiteral("(not shown)");
    QString shownFolder;
    bool staysUp = false;
    whenModal<QFileDialog>([&](QFileDialog* d) {
        nameBox = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        shownFolder = d->directory().canonicalPath();
        acceptButton(d)->click(); // Save at once
        staysUp = d->isVisible();
        d->reject();
    });
    TFileDialogSpec spec;
    spec.title = QStringLiteral("Save Report to File");
    spec.filter = QStringLiteral("Text file (*.txt)|*.txt");
    spec.initialDir = folder;
    spec.fileName = folder;
    spec.overwritePrompt = true;
    EXPECT_EQ(dialogs.SaveFile(spec).toStdString(), "");
    EXPECT_EQ(nameBox.toStdString(), "");
    EXPECT_EQ(shownFolder, QDir(folder).canonicalPath());
    EXPECT_TRUE(staysUp);
}

// What a link clicked in a task dialog raises goes to the error box; the dialog stays up.
TEST_F(QtDialogs, TaskDialogLinkErrorsReachTheErrorBox) {
    QString errorText;
    bool dialogStaysUp = false;
    whenModal<QDialog>([&](QDialog* d) {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            errorText = box->text();
            box->accept();
        });
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("<a ")))
                emit label->linkActivated(QStringLiteral("https://a.example/"));
        dialogStaysUp = d->isVisible();
        d->reject();
    });
    TTaskDialogSpec spec;
    spec.caption = QStringLiteral("About");
    spec.text = QStringLiteral("See <a href=\"https://a.example/\">the site</a>.");
    spec.enableHyperlinks = true;
    spec.onHyperlinkClicked = [](const QString&) {
        throw Exception(QStringLiteral("The link went nowhere."));
    };
    dialogs.TaskDialog(spec);
    EXPECT_EQ(errorText.toStdString(), "The link went nowhere.");
    EXPECT_TRUE(dialogStaysUp);
}

// A name in a box shows as the name, whichever part of the box it stands in: no part of it is
// taken for markup.
TEST_F(QtDialogs, NamesShowAsTheyAre) {
    const QString name = QStringLiteral("<b>Vol</b> 1 & <a href=\"x\">2</a> &amp;");
    const auto expectShown = [&](const QStringList& shown, const QString& text) {
        EXPECT_TRUE(shown.contains(text)) << shown.join(u'|').toStdString();
    };

    TTaskDialogSpec spec;
    spec.caption = QStringLiteral("Tarvisco Folianto");
    spec.title = name;
    spec.text = name;
    spec.expandedText = name;
    spec.footerText = name;
    QStringList shown;
    recordShownTexts<QDialog>(shown);
    dialogs.TaskDialog(spec);
    ASSERT_EQ(shown.count(name), 4) << shown.join(u'|').toStdString();

    for (const bool error : {false, true}) {
        QStringList boxShown;
        recordShownTexts<QMessageBox>(boxShown);
        const QString text = QStringLiteral("The file ") + name + QStringLiteral(" was not found.");
        if (error)
            dialogs.ShowError(QStringLiteral("Tarvisco Folianto"), text);
        else
            dialogs.MessageBox(QStringLiteral("Tarvisco Folianto"), text, TMsgIcon::Error,
                               TMsgButtons::Ok);
        expectShown(boxShown, text);
    }
}

// Return presses the button the call names as the default, whichever of the two it is;
// Escape answers No all the same.
TEST_F(QtDialogs, MessageBoxReturnPressesTheNamedDefault) {
    struct Case {
        const char* name;
        TModalResult defaultButton;
        Qt::Key key;
        TModalResult answer;
    };
    const Case cases[] = {
        {"No default, Return", TModalResult::No, Qt::Key_Return, TModalResult::No},
        {"Yes default, Return", TModalResult::Yes, Qt::Key_Return, TModalResult::Yes},
        {"No default, Escape", TModalResult::No, Qt::Key_Escape, TModalResult::No},
        {"Yes default, Escape", TModalResult::Yes, Qt::Key_Escape, TModalResult::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenModal<QMessageBox>([key = c.key](QMessageBox* box) {
            QTest::keyClick(box, key);
            if (box->isVisible())
                box->done(-1); // the key did nothing: no answer, and the run goes on
        });
        EXPECT_EQ(dialogs.MessageBox(QStringLiteral("Tarvisco Folianto"),
                                     QStringLiteral("Close anyway?"), TMsgIcon::Warning,
                                     TMsgButtons::YesNo, c.defaultButton),
                  c.answer);
    }
}
