<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<!-- The QML editor's texts in this language (its English catalogue is built from Mervo_en_US.ts). -->
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>لوحة</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>نسيم الصيف</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>بدون عنوان</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>جارٍ الرفع…</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>فشل التحميل. يرجى المحاولة لاحقًا.</translation>
    </message>
</context>
</TS>
