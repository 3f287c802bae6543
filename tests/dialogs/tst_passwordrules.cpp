/*
 * Checks the password rules on plain strings, without creating a dialog. A table feeds password,
 * confirmation and hint to PwdChecker::evaluate() and compares the seven rule flags and the two
 * messages. Further tests call the single character checks directly, one of them for every 16-bit
 * code unit. Together they pin down that letters, digits and special characters count only from
 * ASCII, and that a rule can fail without a message.
 */
#include "testmain.h"

#include "dialogs/pwdchecker.h"

class TestPasswordRules : public QObject
{
    Q_OBJECT

    // Rule flags in order length, letters, digit, special, match, plain, hint as '1'/'0'.
    static QString flags(const PasswordVerdict &v)
    {
        // In "1111011", for example, the fifth digit is 0, so only the match rule fails.
        QString s;
        for (bool b : v.rules)
            s += QLatin1Char(b ? '1' : '0');
        return s;
    }

private slots:
    void verdicts_data()
    {
        // Plain literals streamed into a row are stored by Qt Test as QString, so the text columns
        // must have that type.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("matchMessage");
        QTest::addColumn<QString>("hintMessage");

        const QString noMatch = QStringLiteral("Passwords do not match");
        const QString sameHint = QStringLiteral("Password hint cannot be the same as the password");

        // The four content rules fail on empty text, while the last three hold: empty equals
        // empty, nothing is outside ASCII, and there is no hint to clash.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "0000111"
                                   << ""
                                   << "";
        // One character below the minimum, with every other rule met. The next row adds one letter
        // and passes, so the two rows fix the limit at seven.
        QTest::newRow("six characters") << "Abcd1!"
                                        << "Abcd1!"
                                        << ""
                                        << "0111111"
                                        << ""
                                        << "";
        QTest::newRow("seven characters") << "Abcde1!"
                                          << "Abcde1!"
                                          << ""
                                          << "1111111"
                                          << ""
                                          << "";
        // The hyphen is easily taken for a special character but is not in the accepted set, so
        // the fourth flag is 0.
        QTest::newRow("hyphen is not special") << "Abcdef1-"
                                               << "Abcdef1-"
                                               << ""
                                               << "1110111"
                                               << ""
                                               << "";
        QTest::newRow("exclamation is special") << "Abcdef1!"
                                                << "Abcdef1!"
                                                << ""
                                                << "1111111"
                                                << ""
                                                << "";
        // The letter rule needs both cases. This row lacks lower case and the next one lacks upper
        // case, and both lose only the second flag.
        QTest::newRow("upper and digits only") << "ABCDEF12!"
                                               << "ABCDEF12!"
                                               << ""
                                               << "1011111"
                                               << ""
                                               << "";
        QTest::newRow("lower only letters") << "abcdef12!"
                                            << "abcdef12!"
                                            << ""
                                            << "1011111"
                                            << ""
                                            << "";
        QTest::newRow("no digit") << "Abcdefg!"
                                  << "Abcdefg!"
                                  << ""
                                  << "1101111"
                                  << ""
                                  << "";
        // The match rule fails and keeps the password from being accepted, but no message appears
        // until there is a confirmation to compare.
        QTest::newRow("confirmation empty") << "Abcdef1!"
                                            << ""
                                            << ""
                                            << "1111011"
                                            << ""
                                            << "";
        // The reverse case is equally silent. The confirmation's own content earns no flags,
        // because the content rules look at the password only.
        QTest::newRow("password empty") << ""
                                        << "Abcdef1!"
                                        << ""
                                        << "0000011"
                                        << ""
                                        << "";
        // The comparison is exact, so a difference in case alone is a mismatch. With both texts
        // filled in, the message now appears.
        QTest::newRow("confirmation differs by case") << "Abcdef1!"
                                                      << "abcdef1!"
                                                      << ""
                                                      << "1111011" << noMatch << "";
        QTest::newRow("confirmation differs") << "Abcdef1!"
                                              << "Abcdef1?"
                                              << ""
                                              << "1111011" << noMatch << "";
        // An equal hint clears only the last flag and sets only the hint message; the match
        // message stays empty.
        QTest::newRow("hint equal") << "Abcdef1!"
                                    << "Abcdef1!"
                                    << "Abcdef1!"
                                    << "1111110"
                                    << "" << sameHint;
        // The hint is also compared exactly, so the same letters in another case are accepted.
        QTest::newRow("hint differs by case") << "Abcdef1!"
                                              << "Abcdef1!"
                                              << "ABCDEF1!"
                                              << "1111111"
                                              << ""
                                              << "";
        QTest::newRow("hint differs") << "Abcdef1!"
                                      << "Abcdef1!"
                                      << "my dog"
                                      << "1111111"
                                      << ""
                                      << "";
        // One accented letter fails only the plain rule, since the ASCII characters around it
        // still satisfy the other rules.
        QTest::newRow("accented letter") << QString::fromUtf8("Abcdéf1!") << QString::fromUtf8("Abcdéf1!") << ""
                                         << "1111101"
                                         << ""
                                         << "";
        // Accented letters count towards the length but as neither upper nor lower case, so the
        // letter rule fails together with the plain rule.
        QTest::newRow("accented letters only") << QString::fromUtf8("ÀÉÎõüçñ1!") << QString::fromUtf8("ÀÉÎõüçñ1!") << ""
                                               << "1011101"
                                               << ""
                                               << "";
        // U+0661 is a digit in Unicode but does not count as one here, so the digit rule and the
        // plain rule both fail.
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("Abcdefg\u0661!") << QString::fromUtf8("Abcdefg\u0661!")
                                         << ""
                                         << "1101101"
                                         << ""
                                         << "";
        // An emoji is two UTF-16 code units.
        QTest::newRow("surrogate pair counts twice")
            << QString::fromUtf8("Ab1!x\U0001F600") << QString::fromUtf8("Ab1!x\U0001F600") << ""
            << "1111101"
            << ""
            << "";
        // The hint differs from the empty password, so the hint rule holds and no message is
        // shown.
        QTest::newRow("hint with no password yet") << ""
                                                   << ""
                                                   << "x"
                                                   << "0000111"
                                                   << ""
                                                   << "";
    }
    void verdicts()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, hint);
        QFETCH(QString, expected);
        QFETCH(QString, matchMessage);
        QFETCH(QString, hintMessage);
        const PasswordVerdict v = PwdChecker::evaluate(password, confirmation, hint);
        QCOMPARE(flags(v), expected);
        // allHold() must agree with the flags in both directions: true exactly when the expected
        // string has no 0.
        QCOMPARE(v.allHold(), !expected.contains(QLatin1Char('0')));
        QCOMPARE(v.matchMessage, matchMessage);
        QCOMPARE(v.hintMessage, hintMessage);
    }

    // Compares the special-character check with a literal set over all 65536 code units, so an
    // extra character is caught as well as a missing one. For ASCII the character is also placed
    // between "Ab1" and "cD2", which hold nothing special themselves, so the result depends on
    // that character alone.
    void specialCharacterSet()
    {
        const QString special = QStringLiteral(";,:_=+|/?^&!.@$#*()%~<>{}");
        // Guards the reference string itself: a character dropped or added by mistake fails here,
        // before the loop reports misleading differences.
        QCOMPARE(special.size(), 25);
        for (int c = 0; c < 0x10000; ++c)
        {
            const QChar ch(c);
            const bool expected = special.contains(ch);
            // Reports only a mismatch and names the code unit in hex, padded to four digits, so a
            // hyphen would appear as U+002d. The first failure ends the test.
            if (PwdChecker::isSpecialChar(ch) != expected)
                QFAIL(qPrintable(QStringLiteral("character U+%1").arg(c, 4, 16, QLatin1Char('0'))));
            // Embedded among letters and digits the verdict is the same.
            if (c < 128 &&
                PwdChecker::containsSpecialChar(QStringLiteral("Ab1") + ch + QStringLiteral("cD2")) != expected)
                QFAIL(qPrintable(QStringLiteral("embedded character U+%1").arg(c, 4, 16, QLatin1Char('0'))));
        }
    }

    // Each row states the answer of all four checks, so a character that sets off the wrong one is
    // noticed too.
    void singleTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("digit");
        QTest::addColumn<bool>("multibyte");
        QTest::newRow("empty") << "" << false << false << false << false;
        QTest::newRow("a") << "a" << true << false << false << false;
        QTest::newRow("Z") << "Z" << false << true << false << false;
        QTest::newRow("9") << "9" << false << false << true << false;
        // 0x7F is the last ASCII code and 0x80 in the next row is the first beyond it. The pair
        // fixes where containsMultibyte() starts to answer true.
        QTest::newRow("DEL is plain") << QStringLiteral("\x7f") << false << false << false << false;
        QTest::newRow("first non-ASCII") << QString(QChar(0x80)) << false << false << false << true;
        // Unicode classes this as an upper-case letter, so the row fails if the check ever uses
        // general Unicode rules in place of the ASCII range.
        QTest::newRow("fullwidth A") << QString(QChar(0xFF21)) << false << false << false << true;
    }
    void singleTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, lower);
        QFETCH(bool, upper);
        QFETCH(bool, digit);
        QFETCH(bool, multibyte);
        QCOMPARE(PwdChecker::containsLowCaseChar(text), lower);
        QCOMPARE(PwdChecker::containsUpCaseChar(text), upper);
        QCOMPARE(PwdChecker::containsDigit(text), digit);
        QCOMPARE(PwdChecker::containsMultibyte(text), multibyte);
    }

    // Calls the hint rule on its own, without the rest of the verdict. An empty hint holds, an
    // identical one fails, and one that differs only in case holds.
    void hintRule()
    {
        QVERIFY(PwdChecker::hintRuleHolds(QStringLiteral("Secret1!"), QString()));
        QVERIFY(!PwdChecker::hintRuleHolds(QStringLiteral("Secret1!"), QStringLiteral("Secret1!")));
        QVERIFY(PwdChecker::hintRuleHolds(QStringLiteral("Secret1!"), QStringLiteral("secret1!")));
    }
};

BRELWICK_TEST_MAIN(TestPasswordRules)
#include "tst_passwordrules.moc"
