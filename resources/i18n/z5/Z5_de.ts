<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<!-- The QML editor's texts in this language (its English catalogue is built from Mervo_en_US.ts). -->
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>Leinwand</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Sommerbrise</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>Wird hochgeladen…</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Laden fehlgeschlagen. Bitte später erneut versuchen.</translation>
    </message>
</context>
</TS>
