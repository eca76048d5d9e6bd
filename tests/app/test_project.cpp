// The project file read and written on real files: its byte layout, both
// magics, copies embedded once and read back by position (also beyond 4 GB),
// damaged files refused before anything large is allocated, and files that
// are no images never carried into a project.
#include "app/ProjectFile.h"
#include "arrange/ArrangeEngine.h"
#include "arrange/ProjectPages.h"
#include "library/IconsModel.h"
#include "library/ImageFile.h"
#include "library/ImageSource.h"
#include "tests/TestPhoto.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <limits>

namespace {

QString photo(const QString &dir, const QString &name, QColor color, int w = 64, int h = 48)
{
    return writeTestJpeg(QDir(dir).filePath(name), w, h, color, TopBand);
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A frame with every stored field set to something of its own.
PhotoFrame fullFrame(const QString &file, int seed)
{
    PhotoFrame f;
    f.x = 100 + seed;
    f.y = 200 + seed;
    f.width = 9000 + seed;
    f.height = 13000 + seed;
    f.rotation = 90;
    f.turned = true;
    f.fileName = file;
    f.fileTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    f.shotTime = QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5));
    f.fileSize = 1234 + seed;
    f.imageWidth = 48;
    f.imageHeight = 64;
    f.cropX = -3;
    f.cropY = 4;
    f.cropWidth = 40;
    f.cropHeight = 60;
    f.stamp.printDateStamp = true;
    f.stamp.font = QFont(QStringLiteral("Courier"), 12 + seed);
    f.stamp.color = QColor(10, 20, 30 + seed);
    f.stamp.position = StampPosition(5);
    f.stamp.printFileName = true;
    f.logo.printLogo = true;
    f.logo.horizontal = LogoPlace(2);
    f.logo.vertical = LogoPlace(1);
    f.logo.size = 7.5f;
    f.logo.posX = 0.25f;
    f.logo.posY = 0.75f;
    f.logo.fileName = file;
    return f;
}

ProjectContents sample(const QString &a, const QString &b)
{
    ProjectContents c;
    c.pageSetup.unit = PageSetup::Centimetre;
    c.pageSetup.orientation = 1;
    c.pageSetup.paperSize = 3;
    c.pageSetup.borderless = true;
    c.pageSetup.width = 29.7;
    c.pageSetup.height = 21;
    c.pageFormatName = QStringLiteral("2-100x150 mm");
    c.unitScale = 1000;
    c.unitSuffix = QStringLiteral("cm");
    c.paperName = QStringLiteral("A4 29.7x21 cm");
    IconItem row;
    row.state = IconItem::State::Decoded;
    row.imageWidth = 64;
    row.imageHeight = 48;
    row.fileName = a;
    row.rotation = 270;
    row.useCount = 2;
    row.fileTime = QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6));
    row.shotTime = row.fileTime.addDays(-1);
    row.fileSize = int(QFileInfo(a).size());
    c.rows << row;
    Page page;
    page.width = 29700;
    page.height = 21000;
    page.top = 1;
    page.bottom = 2;
    page.left = 3;
    page.right = 4;
    page.title = QStringLiteral("Page 1\n2-100x150 mm");
    page.frames << fullFrame(a, 0) << fullFrame(b, 1) << PhotoFrame();
    page.frames[1].logo.printLogo = false;
    c.pages << page;
    page.title = QStringLiteral("Page 2\n2-100x150 mm");
    page.frames = {fullFrame(a, 2)};
    c.pages << page;
    return c;
}

// Stream pieces written by hand, as another program following the format
// would write them.
struct Writer
{
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    Writer() { out.setVersion(QDataStream::Qt_5_1); }
    void header(const QString &magic)
    {
        out << magic << qint32(1) << qint32(0) << qint32(7) << false << 5.0 << 5.0 << 5.0 << 5.0 << 210.0 << 297.0
            << QStringLiteral("layout") << qint32(100) << QStringLiteral("mm") << QStringLiteral("A4 210x297 mm");
    }
    void page(qint32 frames)
    {
        out << qint32(29700) << qint32(21000) << qint32(0) << qint32(0) << qint32(0) << qint32(0)
            << QStringLiteral("Page 1\nlayout") << frames;
    }
    void frame(const QString &file, bool logoField, qint32 cropX = 0)
    {
        out << qint32(0) << qint32(0) << qint32(1000) << qint32(1500) << qint32(0) << false << file << QDateTime()
            << QDateTime() << qint32(0) << qint32(64) << qint32(48) << cropX << qint32(0) << qint32(64) << qint32(48)
            << false << QFont() << QColor(Qt::red) << qint32(13);
        if (logoField)
            out << false;
    }
};

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString a, b;

    QString path(const QString &name) const { return dir.filePath(name); }
    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    Outcome readBack(const QString &file, ProjectContents &c, qint64 held = 0)
    {
        return ProjectFile::read(file, c, held);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        a = photo(dir.path(), QStringLiteral("a.jpg"), Qt::red);
        b = photo(dir.path(), QStringLiteral("b.jpg"), Qt::green);
    }

    void everyFieldRoundTrips()
    {
        const ProjectContents saved = sample(a, b);
        EmbeddedTable written;
        QVERIFY(ProjectFile::write(path("all.vm2"), saved, ImageSource(), &written));
        ProjectContents c;
        QVERIFY(readBack(path("all.vm2"), c));
        QCOMPARE(c.format, ProjectContents::Format::Current);
        QVERIFY(c.pageSetup == saved.pageSetup);
        QCOMPARE(c.pageFormatName, saved.pageFormatName);
        QCOMPARE(c.unitScale, 1000);
        QCOMPARE(c.unitSuffix, saved.unitSuffix);
        QCOMPARE(c.paperName, saved.paperName);
        QCOMPARE(c.rows.size(), 1);
        const IconItem &row = c.rows.first();
        const IconItem &was = saved.rows.first();
        QCOMPARE(row.state, was.state);
        QCOMPARE(row.fileName, was.fileName);
        QCOMPARE(row.rotation, 270);
        QCOMPARE(row.useCount, 2);
        QCOMPARE(row.fileTime, was.fileTime);
        QCOMPARE(row.shotTime, was.shotTime);
        QCOMPARE(row.fileSize, was.fileSize);
        QCOMPARE(c.pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            const Page &got = c.pages[p], &want = saved.pages[p];
            QCOMPARE(got.title, want.title);
            QCOMPARE(QVector<int>({got.width, got.height, got.top, got.bottom, got.left, got.right}),
                     QVector<int>({want.width, want.height, want.top, want.bottom, want.left, want.right}));
            QCOMPARE(got.frames.size(), want.frames.size());
            for (int i = 0; i < got.frames.size(); ++i) {
                const PhotoFrame &g = got.frames[i], &w = want.frames[i];
                QCOMPARE(g.rect(), w.rect());
                QCOMPARE(g.fileName, w.fileName);
                QCOMPARE(g.rotation, w.rotation);
                QCOMPARE(g.turned, w.turned);
                QCOMPARE(g.fileTime, w.fileTime);
                QCOMPARE(g.shotTime, w.shotTime);
                QCOMPARE(g.fileSize, w.fileSize);
                QCOMPARE(QRect(g.cropX, g.cropY, g.cropWidth, g.cropHeight),
                         QRect(w.cropX, w.cropY, w.cropWidth, w.cropHeight));
                QCOMPARE(QSize(g.imageWidth, g.imageHeight), QSize(w.imageWidth, w.imageHeight));
                QCOMPARE(g.stamp.printDateStamp, w.stamp.printDateStamp);
                QCOMPARE(g.stamp.font, w.stamp.font);
                QCOMPARE(g.stamp.color, w.stamp.color);
                QCOMPARE(g.stamp.position, w.stamp.position);
                QCOMPARE(g.stamp.printFileName, w.stamp.printFileName);
                QCOMPARE(g.logo.printLogo, w.logo.printLogo);
                QCOMPARE(g.logo.fileName, w.logo.printLogo ? w.logo.fileName : QString());
                if (w.logo.printLogo) {
                    QCOMPARE(g.logo.horizontal, w.logo.horizontal);
                    QCOMPARE(g.logo.vertical, w.logo.vertical);
                    QCOMPARE(g.logo.size, w.logo.size);
                    QCOMPARE(g.logo.posX, w.logo.posX);
                    QCOMPARE(g.logo.posY, w.logo.posY);
                }
            }
        }
        // Written again from what was read: the very same bytes.
        QVERIFY(ProjectFile::write(path("again.vm2"), c, ImageSource()));
        QCOMPARE(contentOf(path("again.vm2")), contentOf(path("all.vm2")));
        // The table read is the table written, and each position holds the
        // file's bytes.
        QCOMPARE(c.embedded.keys().size(), written.size());
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            QCOMPARE(c.embedded.value(it.key()).position, it->position);
            QCOMPARE(ImageSource::readEmbedded(path("all.vm2"), it->position),
                     it.key().isEmpty() ? QByteArray() : contentOf(it.key()));
        }
    }

    // Read back by an independent reader that follows the layout field by
    // field: the header, one row, one page whose frame packs stamp position
    // 5 with the file-name stamp as 13, then the files in path order.
    void bytesAreAsLaidOut()
    {
        ProjectContents c;
        c.rows = sample(a, b).rows;
        Page page;
        page.title = QStringLiteral("t");
        PhotoFrame f = fullFrame(b, 0);
        f.logo.printLogo = false;
        page.frames << f;
        c.pages << page;
        QVERIFY(ProjectFile::write(path("layout.vm2"), c, ImageSource()));
        QDataStream in(contentOf(path("layout.vm2")));
        QCOMPARE(in.byteOrder(), QDataStream::BigEndian);
        in.setVersion(QDataStream::Qt_5_1);
        QString magic, s;
        qint32 n, v;
        bool flag;
        double d;
        QDateTime t;
        QFont font;
        QColor color;
        in >> magic;
        QCOMPARE(magic, QStringLiteral("VMA 2.C"));
        in >> v >> v >> v >> flag;
        for (int i = 0; i < 6; ++i)
            in >> d;
        QCOMPARE(d, c.pageSetup.height);
        in >> s >> v >> s >> s;
        in >> n;
        QCOMPARE(n, 1);
        in >> v >> v >> v >> s;
        QCOMPARE(s, a);
        in >> v >> v >> t >> t >> v;
        in >> n;
        QCOMPARE(n, 1);
        for (int i = 0; i < 6; ++i)
            in >> v;
        in >> s >> n;
        QCOMPARE(n, 1);
        for (int i = 0; i < 5; ++i)
            in >> v;
        in >> flag >> s >> t >> t;
        QCOMPARE(s, b);
        for (int i = 0; i < 7; ++i)
            in >> v;
        in >> flag >> font >> color >> v;
        QCOMPARE(v, 13);
        in >> flag;
        QCOMPARE(flag, false); // no logo block follows
        in >> n;
        QCOMPARE(n, 2);
        QByteArray bytes;
        in >> s >> bytes;
        QCOMPARE(s, a);
        QCOMPARE(bytes, contentOf(a));
        in >> s >> bytes;
        QCOMPARE(s, b);
        QCOMPARE(bytes, contentOf(b));
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }

    void olderFormatHasNoLogos()
    {
        Writer w;
        w.header(QStringLiteral("VMA 2.0"));
        w.out << qint32(0);
        w.out << qint32(1);
        w.page(1);
        w.frame(a, false);
        w.out << qint32(1) << a << contentOf(a);
        ProjectContents c;
        QVERIFY(readBack(writeBytes(QStringLiteral("old.vm2"), w.bytes), c));
        QCOMPARE(c.format, ProjectContents::Format::Old);
        QCOMPARE(c.pages.size(), 1);
        const PhotoFrame &f = c.pages[0].frames.first();
        QVERIFY(!f.logo.printLogo);
        QVERIFY(f.logo.fileName.isEmpty());
        QCOMPARE(int(f.stamp.position), 5);
        QVERIFY(f.stamp.printFileName);
        QCOMPARE(c.embedded.value(a).bytes, contentOf(a));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("foreign"); // not a project at all, rather than a damaged one
        const auto start = [] {
            auto *w = new Writer;
            w->header(QStringLiteral("VMA 2.C"));
            return w;
        };
        {
            Writer w;
            w.out << QStringLiteral("VMA 3.X");
            QTest::newRow("foreign magic") << w.bytes << "This is an unsupported file format." << true;
        }
        QTest::newRow("a picture") << contentOf(a) << "This is an unsupported file format." << true;
        {
            std::unique_ptr<Writer> w(start());
            w->bytes.chop(10);
            QTest::newRow("header cut") << w->bytes << "Stream Error 10." << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(2000000000);
            QTest::newRow("two billion rows") << w->bytes << "Load IconsModel." << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(2000000000);
            QTest::newRow("two billion pages") << w->bytes << "Load PageFrame." << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(-5);
            QTest::newRow("negative rows") << w->bytes + QByteArray(100, '\0') << "Load IconsModel." << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1) << qint32(29700) << qint32(21000) << qint32(0) << qint32(0)
                   << qint32(-2000000000) << qint32(0) << QString() << qint32(0);
            QTest::newRow("negative margin") << w->bytes + QByteArray(100, '\0') << "Load PageFrame 0" << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1);
            w->page(1);
            w->frame(a, true, std::numeric_limits<qint32>::min());
            QTest::newRow("crop at the end of the integers") << w->bytes + QByteArray(100, '\0') << "Load PageFrame 0:0" << false;
        }
        {
            // Counts that fit the file, but more than a project holds.
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(ProjectPages::MaxPages + 1);
            QTest::newRow("too many pages") << w->bytes + QByteArray(40 * (ProjectPages::MaxPages + 1), '\0')
                                            << QStringLiteral("The project holds %1 pages; at most %2 are read.")
                                                   .arg(ProjectPages::MaxPages + 1)
                                                   .arg(ProjectPages::MaxPages) << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1);
            w->page(ProjectPages::MaxFrames + 1);
            QTest::newRow("too many frames") << w->bytes + QByteArray(100 * (ProjectPages::MaxFrames + 1), '\0')
                                             << QStringLiteral("The project holds more than %1 frames.").arg(ProjectPages::MaxFrames) << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1);
            w->page(2000000000);
            QTest::newRow("two billion frames") << w->bytes << "Load PageFrame 0" << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1);
            w->page(1);
            w->out << qint32(0) << qint32(0) << qint32(10) << qint32(10) << qint32(45);
            QTest::newRow("a turn of 45 degrees") << w->bytes + QByteArray(200, '\0') << "Load PageFrame 0:0" << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(1);
            w->page(1);
            w->frame(a, true);
            const QByteArray red("\x01\xff\xff\xff\xff\x00\x00\x00\x00\x00\x00", 11);
            QVERIFY(w->bytes.contains(red));
            w->bytes.replace(red, QByteArray("a") + red.mid(1));
            QTest::newRow("a colour of no known kind") << w->bytes << "Load PageFrame 0:0" << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(0) << qint32(2000000000);
            QTest::newRow("two billion files") << w->bytes << "Stream Error 11." << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(0) << qint32(1) << a << quint32(3000000000u);
            QTest::newRow("3 GB copy in a small file") << w->bytes + QByteArray(1 << 20, 'x') << "Load FileArr 0" << false;
        }
        {
            std::unique_ptr<Writer> w(start());
            w->out << qint32(0) << qint32(0) << qint32(1) << a << contentOf(a);
            w->bytes.chop(5);
            QTest::newRow("copy cut short") << w->bytes << "Load FileArr 0" << false;
        }
    }
    // Refused with a sentence of the language in force; the format's code
    // comes after it, in the message of a file that cannot be read.
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(bool, foreign);
        const QString file = writeBytes(QStringLiteral("damaged.vm2"), bytes);
        ProjectContents c;
        const Outcome read = readBack(file, c);
        QVERIFY(!read);
        QCOMPARE(read.detail(), error);
        const QStringList english{foreign ? "The file is not a Velmora project, or it was made by a newer version of the program."
                                          : "The project file is damaged and cannot be opened.",
                                  "Cannot read file"};
        const QStringList russian{foreign ? "Этот файл не является проектом Velmora или создан более новой версией программы."
                                          : "Файл проекта повреждён, открыть его нельзя.",
                                  "Не удаётся прочитать файл"};
        for (const QStringList &words : {english, russian}) {
            QTranslator translator;
            if (words == russian) {
                QVERIFY(translator.load(QStringLiteral(VELMORA_BIN_DIR "/Translations/Velmora_ru.qm")));
                QCoreApplication::installTranslator(&translator);
            }
            const QString message = read.readMessage(file);
            QVERIFY2(message.startsWith(words.first()), qPrintable(message));
            QVERIFY2(message.indexOf(words.last()) > words.first().size(), qPrintable(message));
            QVERIFY2(message.indexOf(error) > message.indexOf(words.last()), qPrintable(message));
        }
    }

    // A copy placed after the first 4 GB of a project (a sparse file) is read
    // from its whole 64-bit position.
    void copyBeyondFourGigabytes()
    {
        const QString big = path("big.vm2");
        const QByteArray jpeg = contentOf(b);
        qint64 far = 0;
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QDataStream out(&file);
            out.setVersion(QDataStream::Qt_5_1);
            Writer w;
            w.header(QStringLiteral("VMA 2.C"));
            file.write(w.bytes);
            out << qint32(0) << qint32(1);
            Writer p;
            p.page(1);
            p.frame(b, true);
            file.write(p.bytes);
            // Two copies of 2.5 GB each first, left as holes in the file.
            const quint32 hole = 0xa0000000u;
            out << qint32(3);
            for (const char *name : {"/film/huge1.tif", "/film/huge2.tif"}) {
                out << QString::fromLatin1(name) << hole;
                QVERIFY(file.seek(file.pos() + hole));
            }
            out << b;
            far = file.pos();
            out << jpeg;
        }
        QVERIFY(far > (qint64(1) << 32));
        ProjectContents c;
        QVERIFY(readBack(big, c));
        QCOMPARE(c.embedded.value(b).position, far);
        QCOMPARE(ImageSource::readEmbedded(big, far), jpeg);
        // The low 32 bits alone point into the hole.
        QVERIFY(ImageSource::readEmbedded(big, far & 0xffffffff) != jpeg);

        // The pages of that project show the photograph once it is gone.
        const QString moved = b + QStringLiteral(".away");
        QVERIFY(QFile::rename(b, moved));
        Document doc;
        doc.source = ImageSource(big, c.embedded);
        ArrangeEngine(doc).adoptLoadedPages(c.pages);
        QFile::rename(moved, b);
        QCOMPARE(doc.page(0).frames.first().cache.preview.isNull(), false);
        QFile::remove(big);
    }

    // Positions that point nowhere give no bytes, whatever they claim.
    void positionsThatPointNowhere_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::newRow("negative") << qint64(-4);
        QTest::newRow("past the end") << qint64(100);
        QTest::newRow("inside the header") << qint64(2);
        QTest::newRow("beyond 4 GB") << (qint64(1) << 33);
    }
    void positionsThatPointNowhere()
    {
        QFETCH(qint64, position);
        const QString file = writeBytes(QStringLiteral("small.vm2"), QByteArray(64, '\x7f'));
        QVERIFY(ImageSource::readEmbedded(file, position).isEmpty());
    }

    // A crafted project names a private file of the one who opens it as a
    // photograph with an empty copy: saving the project again must not carry
    // that file's bytes, while real photographs still travel.
    void localFilesAreNotSmuggled()
    {
        const QByteArray secret = "-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n";
        const QString key = writeBytes(QStringLiteral("id_key"), secret);
        Writer w;
        w.header(QStringLiteral("VMA 2.C"));
        w.out << qint32(1) << qint32(2) << qint32(64) << qint32(48) << key << qint32(0) << qint32(1) << QDateTime()
              << QDateTime() << qint32(secret.size());
        w.out << qint32(1);
        w.page(2);
        w.frame(key, true);
        w.frame(a, true);
        w.out << qint32(2) << a << QByteArray() << key << QByteArray();
        const QString crafted = writeBytes(QStringLiteral("crafted.vm2"), w.bytes);

        ProjectContents c;
        QVERIFY(readBack(crafted, c));
        Document doc;
        doc.source = ImageSource(crafted, c.embedded);
        IconsModel rows(ImageListRole::Selection, false);
        rows.setImageSource(doc.source);
        rows.setByteBudget(&doc.budget);
        rows.adoptLoaded(c.rows);
        ArrangeEngine(doc).adoptLoadedPages(c.pages);

        EmbeddedTable written;
        const QString again = path("again.vm2");
        QVERIFY(ProjectFile::write(again, ProjectFile::gather(FormatSettings(), rows.items(), doc.pages()), doc.source, &written));
        const QByteArray saved = contentOf(again);
        QVERIFY(!saved.contains(secret));
        QVERIFY(!saved.contains(secret.left(20)));
        QCOMPARE(written.value(key).size, 0);
        QCOMPARE(ImageSource::readEmbedded(again, written.value(a).position), contentOf(a));
        doc.reset();
    }

    // After a save over the open project the table describes the new file,
    // and the copies of photographs that are gone come from it.
    void positionsFollowTheNewFile()
    {
        const QString gone = photo(dir.path(), QStringLiteral("gone.jpg"), Qt::blue, 80, 60);
        const QByteArray goneBytes = contentOf(gone);
        ProjectContents c = sample(gone, a);
        EmbeddedTable first;
        const QString project = path("moving.vm2");
        QVERIFY(ProjectFile::write(project, c, ImageSource(), &first));
        QVERIFY(QFile::remove(gone));
        // Saved again, the photograph now only in the project, and with a
        // longer layout name that moves every copy.
        c.pageFormatName = QString(5000, QLatin1Char('x'));
        EmbeddedTable second;
        QVERIFY(ProjectFile::write(project, c, ImageSource(project, first), &second));
        QVERIFY(second.value(gone).position > first.value(gone).position);
        QCOMPARE(ImageSource::readEmbedded(project, second.value(gone).position), goneBytes);
        QVERIFY(ImageSource::readEmbedded(project, first.value(gone).position) != goneBytes);
        ProjectContents reread;
        QVERIFY(readBack(project, reread));
        QCOMPARE(reread.embedded.value(gone).position, second.value(gone).position);
        // No temporary file is left beside the project.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("moving*")}, QDir::Files),
                 QStringList{QStringLiteral("moving.vm2")});
    }
};

QTEST_MAIN(TestProject)
#include "test_project.moc"
