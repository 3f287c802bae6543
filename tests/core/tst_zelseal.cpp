// Sealing for someone who is not there: only the private half of the pair opens a sealed text, a damaged or
// cut one opens nowhere, and a wrapped secret comes back only under the key it was wrapped under.

#include "testmain.h"

#include "core/zelkey.h"
#include "core/zelseal.h"

class TestZelSeal : public QObject
{
    Q_OBJECT

private slots:
    void opensWithItsPairOnly_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("saved after the lock\n");
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '\x5a');
    }

    void opensWithItsPairOnly()
    {
        QFETCH(QByteArray, plain);
        QByteArray publicKey, privateKey, otherPublic, otherPrivate;
        QVERIFY(ZELSeal::makePair(&publicKey, &privateKey));
        QVERIFY(ZELSeal::makePair(&otherPublic, &otherPrivate));
        QCOMPARE(publicKey.size(), 32);
        QVERIFY(publicKey != otherPublic);

        const QByteArray sealed = ZELSeal::seal(publicKey, plain);
        QCOMPARE(sealed.size(), plain.size() + 60);
        if (plain.size() > 8)
            QVERIFY(!sealed.contains(plain.left(8)));
        // Each sealing is its own: the same text never seals the same way twice.
        QVERIFY(ZELSeal::seal(publicKey, plain) != sealed);
        QByteArray opened("stale");
        QVERIFY(ZELSeal::open(privateKey, sealed, &opened));
        QCOMPARE(opened, plain);

        QByteArray untouched("untouched");
        QVERIFY(!ZELSeal::open(otherPrivate, sealed, &untouched));
        QCOMPARE(untouched, QByteArray("untouched"));
        for (const int at : {0, 40, int(sealed.size()) - 1})
        {
            QByteArray damaged = sealed;
            damaged[at] = char(damaged.at(at) ^ 1);
            QVERIFY2(!ZELSeal::open(privateKey, damaged, &untouched), qPrintable(QString::number(at)));
        }
        QVERIFY(!ZELSeal::open(privateKey, sealed.left(sealed.size() - 1), &untouched));
        QVERIFY(!ZELSeal::open(privateKey, sealed.left(59), &untouched));
        QVERIFY(ZELSeal::seal(QByteArray(31, '\0'), plain).isEmpty());
    }

    void wrappedUnderTheUserKey()
    {
        const ZELKey user(QStringLiteral("Right-one7"));
        const ZELKey other(QStringLiteral("Right-one8"));
        QByteArray publicKey, privateKey;
        QVERIFY(ZELSeal::makePair(&publicKey, &privateKey));
        const QByteArray wrapped = ZELSeal::wrap(privateKey, user.constData(), user.size());
        QVERIFY(!wrapped.isEmpty());
        QVERIFY(!wrapped.contains(privateKey));
        QByteArray back;
        QVERIFY(!ZELSeal::unwrap(wrapped, other.constData(), other.size(), &back));
        QVERIFY(back.isEmpty());
        // The same password derives the same user key at the next login.
        const ZELKey again(QStringLiteral("Right-one7"));
        QVERIFY(ZELSeal::unwrap(wrapped, again.constData(), again.size(), &back));
        QCOMPARE(back, privateKey);
        ZELSeal::cleanse(privateKey);
        QVERIFY(privateKey.isEmpty());
    }
};

BRELWICK_TEST_MAIN(TestZelSeal)
#include "tst_zelseal.moc"
