<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<!-- English texts of the translation keys. Every language without a text of
     its own for a key shows the English one (the language manager installs
     this translation beneath the chosen one). Components add their keys here,
     under the class that shows the text. -->
<context>
    <name>JxStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Checking for updates...</translation>
    </message>
</context>
<context>
    <name>JxMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>The current version is the latest one.</translation>
    </message>
</context>
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cut</translation>
    </message>
</context>
<context>
    <name>Jxen::JxBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>JxLoadingWidget</name>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>Jxen::JxMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>Jxen::JxLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>Jxen::JxLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
</context>
</TS>
