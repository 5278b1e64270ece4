#include "TestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>

// Spot checks of the shared constant tables where a typo would hurt, the
// cipher settings, and the compiled-in default mat and paper tables.
class TestAppConstants : public QObject {
    Q_OBJECT

    static QJsonArray readTable(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QJsonArray();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        return error.error == QJsonParseError::NoError ? doc.array() : QJsonArray();
    }

    static bool isBox(const QJsonValue& value)
    {
        const QJsonObject box = value.toObject();
        for (const char* side : {"left", "top", "right", "bottom"}) {
            if (!box.value(QLatin1String(side)).isDouble() || box.value(QLatin1String(side)).toDouble() < 0)
                return false;
        }
        return true;
    }

    static bool areSizes(const QJsonValue& value)
    {
        if (!value.isArray())
            return false;
        for (const QJsonValue& entry : value.toArray()) {
            const QJsonObject size = entry.toObject();
            if (size.value("width").toDouble() <= 0 || size.value("height").toDouble() <= 0
                || !size.value("tag").isString())
                return false;
        }
        return true;
    }

private slots:
    // -- machines -------------------------------------------------------------

    void deviceTableRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::newRow("0") << 0 << "M720-HID" << 0x0483 << 0x5750;
        QTest::newRow("1") << 1 << "M72-HID" << 0x04E7 << 0x5818;
        QTest::newRow("2") << 2 << "M760-USB" << 0x2E3C << 0x5740;
        QTest::newRow("3") << 3 << "M76-USB" << 0x2E3C << 0x5741;
        QTest::newRow("4") << 4 << "M74-USB" << 0x2E3C << 0x5730;
    }

    // Every row, and existMachine leading each product id back to its kind.
    void deviceTableRows()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, vid);
        QFETCH(int, pid);
        const Jxen::DeviceInfo info = Jxen::deviceTable.value(static_cast<DEVICETYPE>(type));
        QCOMPARE(info.name, name);
        QCOMPARE(int(info.vid), vid);
        QCOMPARE(int(info.pid), pid);
        QCOMPARE(int(Jxen::existMachine.value(static_cast<unsigned short>(pid), static_cast<DEVICETYPE>(-1))), type);
    }

    void deviceTableShape()
    {
        QCOMPARE(Jxen::deviceTable.size(), 5);
        const Jxen::DeviceInfo missing = Jxen::deviceTable.value(static_cast<DEVICETYPE>(7));
        QVERIFY(missing.name.isEmpty());
        QCOMPARE(int(missing.vid), 0);
        QCOMPARE(int(missing.pid), 0);
        for (const Jxen::DeviceInfo& info : Jxen::deviceTable)
            QVERIFY(info.name != Jxen::DEVICE_NAME_K8);

        QCOMPARE(Jxen::DEVICE_NAME_K7, Jxen::deviceTable.value(DEVICE_M720_HID).name);
        QCOMPARE(Jxen::DEVICE_NAME_K9, Jxen::deviceTable.value(DEVICE_M760_USB).name);
        QCOMPARE(Jxen::DEVICE_NAME_K8, QStringLiteral("M740-USB"));

        QCOMPARE(Jxen::existMachine.size(), 5);
        QVERIFY(!Jxen::existMachine.contains(0x0483));  // a vendor id is no key
        QVERIFY(!Jxen::existMachine.contains(0x1234));

        using Pair = std::pair<std::uint16_t, std::uint16_t>;
        const std::vector<Pair> hid{{0x0483, 0x5750}, {0x04E7, 0x5818}};
        QVERIFY(Jxen::supportedHidDevices == hid);

        // Carried in signals of the base library: usable as a QVariant.
        QCOMPARE(QVariant::fromValue(DEVICE_M76_USB).value<DEVICETYPE>(), DEVICE_M76_USB);
        QCOMPARE(QMetaType::type("DEVICETYPE"), qMetaTypeId<DEVICETYPE>());
    }

    void seriesAndLevels()
    {
        QCOMPARE(LocalPaperHash.size(), 3);
        QCOMPARE(LocalPaperHash.value("Velta Lumo"), QStringLiteral(":/default/L_LocalPaper.json"));
        QCOMPARE(LocalPaperHash.value("Velta Orna"), QStringLiteral(":/default/O_LocalPaper.json"));
        QCOMPARE(LocalPaperHash.value("Velta Pivo"), QStringLiteral(":/default/P_LocalPaper.json"));
        QVERIFY(!LocalPaperHash.contains("Velta"));
        QCOMPARE(commonMachines, QStringList({"Velta Orna", "Velta Pivo"}));
        QCOMPARE(lcdLevels.size(), 5);
        for (int i = 0; i < lcdLevels.size(); ++i) {
            QCOMPARE(lcdLevels.at(i).percent, 100 - 20 * i);
            QCOMPARE(lcdLevels.at(i).level, i);
        }
    }

    // -- languages ------------------------------------------------------------

    void languages()
    {
        const QMap<QString, int> expected{{"en", 1}, {"fr", 2}, {"de", 3}, {"es", 4}, {"it", 5},
                                          {"ja", 6}, {"zh", 7}, {"ru", 8}, {"tr", 9}};
        QCOMPARE(LanguageMap, expected);
        QCOMPARE(LanguageMap.value(AR_FLAG), 0);
        QCOMPARE(LanguageMap.value(FOLLOW_SYSTEM), 0);

        const QSet<QString> supported{"en", "zh", "fr", "de", "es", "it", "ja", "ru", "tr"};
        QCOMPARE(SUPPORTED_LANGUAGES, supported);
        QVERIFY(!SUPPORTED_LANGUAGES.contains(FOLLOW_SYSTEM));
        QVERIFY(!SUPPORTED_LANGUAGES.contains(AR_FLAG));
        // Every supported code has a number, and the codes are the flags.
        for (const QString& code : SUPPORTED_LANGUAGES)
            QVERIFY2(LanguageMap.value(code) > 0, qPrintable(code));
        QCOMPARE(SUPPORTED_LANGUAGES, (QSet<QString>{ENGLISH_FLAG, CHINESE_FLAG, FR_FLAG, DE_FLAG, ES_FLAG, IT_FLAG,
                                                     JA_FLAG, RU_FLAG, TR_FLAG}));
        QCOMPARE(LanguageMap.value(ENGLISH_FLAG), 1);
        QCOMPARE(LanguageMap.value(CHINESE_FLAG), 7);

        // The locale part of a translation name, as the main window takes it.
        auto localePart = [](QString name) {
            if (name.startsWith(LangPrefix))
                name.remove(0, LangPrefix.size());
            return name;
        };
        QCOMPARE(localePart("Mervo_en_US"), QStringLiteral("en_US"));
        QCOMPARE(localePart("zh_CN"), QStringLiteral("zh_CN"));
        QCOMPARE(CM, QStringLiteral("cm"));
        QCOMPARE(INCH, QStringLiteral("inch"));
    }

    void fontTexts()
    {
        const QStringList styles{FONT_STYLE_REGULAR,     FONT_STYLE_MEDIUM,      FONT_STYLE_BOLD,
                                 FONT_STYLE_BLACK,       FONT_STYLE_ITALIC,      FONT_STYLE_MEDIUM_ITALIC,
                                 FONT_STYLE_BOLD_ITALIC, FONT_STYLE_BLACK_ITALIC};
        QCOMPARE(styles, QStringList({"Regular", "Medium", "Bold", "Black", "Italic", "MediumItalic", "BoldItalic",
                                      "BlackItalic"}));
        // The style sheet template takes size, weight, colour, family.
        QCOMPARE(LABEL_FONT_STYLE_FMT.arg(14).arg(500).arg("#333333").arg("Inter"),
                 QStringLiteral("font-family:Inter;font-size:14px;font-weight:500;color:#333333;"));
        const QDateTime time = QDateTime::fromString("2024:04:26 09:44:29", FONT_UPDATE_TIME_FORMAT);
        QVERIFY(time.isValid());
        QCOMPARE(time.time().second(), 29);
    }

    // -- state folders --------------------------------------------------------

    void stateFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("windowsize") << LastUsedWindowSizeSeralizeDir << "recently used"
                                    << "windowsize";
        QTest::newRow("font") << FontSeralizeDir << "recently used"
                              << "font";
        QTest::newRow("machine") << LastMachineSeralizeDir << "recently used"
                                 << "machine";
        QTest::newRow("deviceSettings") << LastDeviceSettingsSeralizeDir << "recently used"
                                        << "deviceSettings";
        QTest::newRow("colorHistory") << LastColorHistorySeralizeDir << "recently used"
                                      << "colorHistory";
        QTest::newRow("userinfo") << LastLoginSeralizeDir << "recently used"
                                  << "userinfo";
        QTest::newRow("defaultFont") << DefaultFontStorageDir << "font"
                                     << "defaultFont";
        QTest::newRow("downloadFonts") << FontDownloadStorageDir << "font"
                                       << "downloadFonts";
    }

    // One separator between the two names, none at either end.
    void stateFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString sep = QDir::separator();
        QCOMPARE(folder, first + sep + second);
        QCOMPARE(folder.count(sep), 1);
        QVERIFY(!folder.startsWith(sep) && !folder.endsWith(sep));
    }

    void stateFileNames()
    {
        const QStringList files{LastUsedWindowSizeSeralizeFileName, FontRecentUsedSeralizeFileName,
                                LastMachineSeralizeFileName,        LastDeviceSettingsSeralizeFileName,
                                LastColorHistorySeralizeFileName,   LastLoginSeralizeFileName};
        for (const QString& file : files) {
            QVERIFY2(file.endsWith("_seralize.dat"), qPrintable(file));
            QVERIFY(!file.contains(QDir::separator()));
        }
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), files.size());
        const QString sep = QDir::separator();
        QCOMPARE("base" + sep + LastUsedWindowSizeSeralizeDir + sep + LastUsedWindowSizeSeralizeFileName,
                 "base" + sep + "recently used" + sep + "windowsize" + sep + "last_used_windowsize_seralize.dat");
    }

    // -- request paths and ids ------------------------------------------------

    void encodeHttps()
    {
        QCOMPARE(EncodeHttps.size(), std::size_t(15));
        for (const char* path : {"/advertisement/queryList", "/v2/advertisement/queryList", "/font/app/queryPage",
                                 "/font/app/queryFileByFontId", "/materialGroup/queryList", "/imageTheme/app/query",
                                 "/v2/shape/app/queryList", "/shape/app/queryById"}) {
            QVERIFY2(EncodeHttps.count(QString::fromLatin1(path)) == 1, path);
        }
        for (const QString& path : EncodeHttps) {
            QVERIFY2(path.startsWith('/') && !path.endsWith('/') && !path.contains(' '), qPrintable(path));
        }
        QVERIFY(EncodeHttps.count(QStringLiteral("/font/app/queryPage/")) == 0);
        QCOMPARE(HTTP_REQUEST_FONTFILEBYFONTID_QUERY, QStringLiteral("HTTP_REQUEST_FONTFILEBYFONTID_QUERY"));
    }

    // -- cut types ------------------------------------------------------------

    void cutTypeCodes()
    {
        QCOMPARE(CTYPE_WL, QStringLiteral("_ct_ax"));
        const QStringList codes{CTYPE_JC,  CTYPE_BW,      CTYPE_CK,      CTYPE_HB,      CTYPE_YW,
                                CTYPE_WL,  CTYPE_DK,      CTYPE_PC,      CTYPE_YD,      CTYPE_FS,
                                CTYPE_BZY, CTYPE_BZY_BIG, CTYPE_BZY_MID, CTYPE_BZY_MIN, CTYPE_KH};
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 15);
        for (const QString& code : codes) {
            const bool foilTool = code == CTYPE_BZY_BIG || code == CTYPE_BZY_MID || code == CTYPE_BZY_MIN;
            QVERIFY2(foilTool ? code.startsWith("FoilTransfer") : code.startsWith("_ct_"), qPrintable(code));
        }
    }

    void makeTypeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("base") << CTYPE_JC << "Base";
        QTest::newRow("pen") << CTYPE_HB << "Pen";
        QTest::newRow("print-then-cut") << CTYPE_PC << "PrintThenCut";
        QTest::newRow("ripple") << CTYPE_BW << "Ripple";
        QTest::newRow("hole") << CTYPE_CK << "Hole";
        QTest::newRow("emboss") << CTYPE_YW << "Ambossing";
        QTest::newRow("sunken") << CTYPE_WL << "Sunken";
        QTest::newRow("sculpture") << CTYPE_DK << "Sculpture";
        QTest::newRow("foil-big") << CTYPE_BZY_BIG << "FoilTransferBig";
        QTest::newRow("foil-mid") << CTYPE_BZY_MID << "FoilTransferMid";
        QTest::newRow("foil-min") << CTYPE_BZY_MIN << "FoilTransferMin";
        QTest::newRow("scoring-none") << CTYPE_KH << "";
        QTest::newRow("guide-none") << CTYPE_YD << "";
        QTest::newRow("fs-none") << CTYPE_FS << "";
        QTest::newRow("foil-none") << CTYPE_BZY << "";
        QTest::newRow("old-sunken-code-none") << "_ct_wl"
                                              << "";
    }

    void makeTypeNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(makeType.value(code), name);
        QCOMPARE(makeType.size(), 11);
    }

    void toolLabels()
    {
        QCOMPARE(cutType.size(), 15);
        QCOMPARE(QString::fromStdString(cutType.value("foil_transfer_big")), QString::fromUtf8("箔转印-粗"));
        QCOMPARE(QString::fromStdString(cutType.value("embossing_blade")), QString::fromUtf8("压纹工具"));
        QCOMPARE(QString::fromStdString(cutType.value("cut_fine_blade")), QString::fromUtf8("精细刀头"));
        QCOMPARE(cutType.value("foil_transfer_big").size(), std::size_t(13));  // UTF-8 bytes: 4 CJK + '-' + 1 CJK
        QVERIFY(cutType.value("PrintThenCut").empty());
        // Every label is valid UTF-8 and every key a lower-case tool code.
        for (auto it = cutType.cbegin(); it != cutType.cend(); ++it) {
            const QString label = QString::fromStdString(it.value());
            QVERIFY(!label.isEmpty() && !label.contains(QChar::ReplacementCharacter));
            QVERIFY(QRegularExpression("^[a-z_]+$").match(QString::fromStdString(it.key())).hasMatch());
        }
    }

    void printThenCutOffsets()
    {
        QCOMPARE(offest_map.size(), 4);
        QCOMPARE(offest_map.value(PTC_OFFSET_0), 0.0);
        QCOMPARE(offest_map.value(PTC_OFFSET_1), 0.1);
        QCOMPARE(offest_map.value(PTC_OFFSET_2), 0.15);
        QCOMPARE(offest_map.value(static_cast<PrintThenCut_OFFEST>(3)), 0.2);
        QCOMPARE(offest_map.value(static_cast<PrintThenCut_OFFEST>(4)), 0.0);
    }

    // -- machine errors -------------------------------------------------------

    void errorNames()
    {
        const QStringList names{ERR_LENGTH,   ERR_WIDTH,      ERR_X_MOTOR,  ERR_Y_MOTOR,
                                ERR_M_SENSOR, ERR_L_R_SENSOR, ERR_X_PLIMIT, ERR_SCAN_MRK};
        QCOMPARE(names, QStringList({"Length", "Width_Err", "X_Motor", "Y_Motor", "M_Sensor", "L&R_Sensor", "X_PLimit",
                                     "Scan_Mrk_Err"}));
        // Whole, case-sensitive comparison: near misses are other texts.
        QVERIFY(ERR_X_MOTOR != QStringLiteral("x_motor"));
        QVERIFY(ERR_X_MOTOR != QStringLiteral("X_Motor "));
        QVERIFY(ERR_L_R_SENSOR != QStringLiteral("L&amp;R_Sensor"));
    }

    // -- cipher constants -----------------------------------------------------

    void cipherSettingsHaveTheirForm()
    {
        for (const QString& key : {Key_Req, Key_Project}) {
            QCOMPARE(key.size(), 16);
            QCOMPARE(key.toUtf8(), key.toLatin1());  // ASCII: the same 16 bytes either way
        }
        const QRegularExpression digits("^[0-9]{16}$");
        QVERIFY(digits.match(IvParameter_Req).hasMatch());
        QVERIFY(digits.match(IvParameter_Project).hasMatch());
        QVERIFY(Key_Req != Key_Project);
        QCOMPARE(PROJECT_FILE_SUFFIX, QStringLiteral(".json"));
        QCOMPARE(FONT_ID_NONE, QStringLiteral("-1"));
    }

    // Both pairs work with the cipher helper as the program uses them.
    void cipherPairsEncipher()
    {
        const QList<QPair<QString, QString>> pairs{{Key_Req, IvParameter_Req}, {Key_Project, IvParameter_Project}};
        for (const auto& pair : pairs) {
            bool ok = false;
            const QString base64 = qaes::encipherText(QStringLiteral("0123456789abcdef"), pair.first, pair.second, &ok);
            QVERIFY(ok);
            QCOMPARE(base64.size(), 44);
            QCOMPARE(qaes::decipherText(base64, pair.first, pair.second, &ok), QStringLiteral("0123456789abcdef"));
            QVERIFY(ok);
        }
        // Text of the project pair does not decipher under the common pair.
        const QString project =
            qaes::encipherText(QStringLiteral("{\"name\":\"p\"}"), Key_Project, IvParameter_Project);
        bool ok = true;
        const QString wrong = qaes::decipherText(project, Key_Req, IvParameter_Req, &ok);
        QVERIFY(wrong != QStringLiteral("{\"name\":\"p\"}"));
    }

    // -- default mat and paper tables -----------------------------------------

    void defaultTables_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("letter");
        QTest::newRow("lumo") << "Velta Lumo"
                              << "L";
        QTest::newRow("orna") << "Velta Orna"
                              << "O";
        QTest::newRow("pivo") << "Velta Pivo"
                              << "P";
    }

    void defaultTables()
    {
        QFETCH(QString, series);
        QFETCH(QString, letter);

        const QString paperPath = LocalPaperHash.value(series);
        QCOMPARE(paperPath, QString(":/default/%1_LocalPaper.json").arg(letter));
        const QJsonArray papers = readTable(paperPath);
        QVERIFY(!papers.isEmpty());
        int defaults = 0;
        for (const QJsonValue& value : papers) {
            const QJsonObject paper = value.toObject();
            QVERIFY(!paper.value("name").toString().isEmpty());
            QVERIFY(paper.value("width").toDouble() > 0 && paper.value("height").toDouble() > 0);
            QVERIFY(paper.value("lineWidth").toDouble() > 0 && paper.value("lineHeight").toDouble() > 0);
            QVERIFY(isBox(paper.value("border")) && isBox(paper.value("contentOffset")));
            QVERIFY(areSizes(paper.value("adapterSizes")) && areSizes(paper.value("contentSizes")));
            // Print areas are tagged by mat spec and fit on the paper.
            for (const QJsonValue& area : paper.value("contentSizes").toArray()) {
                const QString tag = area.toObject().value("tag").toString();
                QVERIFY(tag == "short" || tag == "long");
                QVERIFY(area.toObject().value("width").toDouble() <= paper.value("width").toDouble());
                QVERIFY(area.toObject().value("height").toDouble() <= paper.value("height").toDouble());
            }
            defaults += paper.value("isDefualt").toBool() ? 1 : 0;
        }
        QCOMPARE(defaults, 1);

        // Mats: the kind's own object carries the frame and sizes; the
        // first default row is the series' None mat.
        const QJsonArray mats = readTable(QString(":/default/%1_BasePlate.json").arg(letter));
        QVERIFY(mats.size() >= 3);
        QCOMPARE(mats.first().toObject().value("type").toString(), QStringLiteral("None"));
        QVERIFY(mats.first().toObject().value("isDefualt").toBool());
        QCOMPARE(mats.last().toObject().value("type").toString(), QStringLiteral("Multiple"));
        const QMap<QString, QString> kindObject{{"None", "nodeBasePlate"},
                                                {"General", "generalBasePlate"},
                                                {"Card", "cardBasePlate"},
                                                {"Multiple", "multipleBasePlate"}};
        for (const QJsonValue& value : mats) {
            const QJsonObject mat = value.toObject();
            const QString type = mat.value("type").toString();
            QVERIFY2(kindObject.contains(type), qPrintable(type));
            QVERIFY(!mat.value("name").toString().isEmpty());
            QVERIFY(mat.value("width").toDouble() > 0 && mat.value("height").toDouble() > 0);
            QVERIFY(!mat.value("color").toString().startsWith('#'));
            QVERIFY(mat.value("isDefualt").isBool());
            QVERIFY(QStringList({"", "short", "long"}).contains(mat.value("spec").toString()));
            QJsonObject frame = mat.value(kindObject.value(type)).toObject();
            if (type == "Card") {
                QCOMPARE(frame.value("type").toString(), QStringLiteral("Single"));
                frame = frame.value("singleCardInfo").toObject();
            }
            QVERIFY(isBox(frame.value("border")) && isBox(frame.value("contentOffset")));
            QVERIFY(areSizes(frame.value("adapterSizes")));
            if (type == "General" || type == "Card")
                QVERIFY(!frame.value("adapterSizes").toArray().isEmpty());
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestAppConstants)
#include "tst_constants.moc"
