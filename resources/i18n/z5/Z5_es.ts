<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<!-- The QML editor's texts in this language (its English catalogue is built from Mervo_en_US.ts). -->
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>Lienzo</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Brisa de verano</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>Subiendo…</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
</TS>
