<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Pictures</name>
    <message>
        <source>Koncentrace elektronů</source>
        <translation>Electron concentration</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vnější napětí: -%1,%2 V</source>
        <translation>Bias voltage: −%1.%2 V</translation>
    </message>
    <message>
        <source>Vnější napětí:  %1,%2 V</source>
        <translation>Bias voltage:  %1.%2 V</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Vnější napětí:  0,0V</source>
        <translation>Bias voltage:  0.0 V</translation>
    </message>
    <message>
        <source>kov</source>
        <translation>metal</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
</TS>
