<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<!-- The QML editor's texts in this language (its English catalogue is built from Mervo_en_US.ts). -->
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>Toile</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Brise d’été</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
