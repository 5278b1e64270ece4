<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<!-- The QML editor's texts are written in Chinese: this catalogue needs no entries. -->
</TS>
