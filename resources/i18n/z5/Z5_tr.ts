<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<!-- The QML editor's texts in this language (its English catalogue is built from Mervo_en_US.ts). -->
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>Tuval</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Yaz Esintisi</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
</context>
</TS>
