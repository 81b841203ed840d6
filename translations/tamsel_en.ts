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
<context>
    <name>tamsel::app::CommandLine</name>
    <message>
        <source>Výuková simulace kontaktu kovu s polovodičem typu N (Schottkyho dioda).
Bez voleb otevře okno programu; v něm klávesa F1 ukáže nápovědu.</source>
        <translation>A teaching simulation of the contact between a metal and an N-type semiconductor (a Schottky diode).
Without options it opens the program's window; there, F1 shows the help.</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu.</source>
        <translation>Prints this help.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu.</source>
        <translation>Prints the program's version.</translation>
    </message>
    <message>
        <source>Program nečte žádné soubory ani jiné argumenty: %1</source>
        <translation>The program reads no files and no other arguments: %1</translation>
    </message>
</context>
<context>
    <name>tamsel::window::HelpDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>přechod mezi tlačítkem START/STOP a posuvníkem napětí</source>
        <translation>moves between the START/STOP button and the voltage scroll bar</translation>
    </message>
    <message>
        <source>Mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>stiskne START/STOP, je-li na tlačítku fokus</source>
        <translation>presses START/STOP when the button has the focus</translation>
    </message>
    <message>
        <source>← ↑ Page Up</source>
        <translation>← ↑ Page Up</translation>
    </message>
    <message>
        <source>napětí o 0,1 V nižší (posuvník má fokus)</source>
        <translation>voltage 0.1 V lower (the scroll bar has the focus)</translation>
    </message>
    <message>
        <source>→ ↓ Page Down</source>
        <translation>→ ↓ Page Down</translation>
    </message>
    <message>
        <source>napětí o 0,1 V vyšší (posuvník má fokus)</source>
        <translation>voltage 0.1 V higher (the scroll bar has the focus)</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>napětí −2,0 V / +0,4 V</source>
        <translation>voltage −2.0 V / +0.4 V</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>tato nápověda</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Výuková simulace kontaktu kovu s polovodičem typu N – Schottkyho diody.</source>
        <translation>A teaching simulation of the contact between a metal and an N-type semiconductor – a Schottky diode.</translation>
    </message>
    <message>
        <source>Co okno ukazuje</source>
        <translation>What the window shows</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pásový diagram&lt;/b&gt; (nahoře): vlevo kov s Fermiho hladinou, vpravo polovodič typu N s vodivostním a valenčním pásem a Fermiho hladinou, elektrony a kladné donorové ionty. V kontaktu se pásy ohnou a ochuzená vrstva je vybarvená; znaménka ukazují prostorový náboj a polaritu vnějšího napětí.</source>
        <translation>&lt;b&gt;Energy-band diagram&lt;/b&gt; (top): the metal on the left with its Fermi level, the N-type semiconductor on the right with its conduction band, valence band and Fermi level, the electrons and the positive donor ions. In contact the bands bend and the depletion layer is shaded; signs show the space charge and the polarity of the external voltage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ovládací panel&lt;/b&gt; (vlevo): START přivede materiály do kontaktu, STOP je opět oddělí. Posuvník nastavuje vnější napětí od −2,0 V do +0,4 V po 0,1 V; funguje, až když je kontakt vytvořen.</source>
        <translation>&lt;b&gt;Control panel&lt;/b&gt; (left): START brings the materials into contact, STOP puts them apart again. The scroll bar sets the external voltage from −2.0 V to +0.4 V in steps of 0.1 V; it works once the contact has formed.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Obvod&lt;/b&gt; (vlevo dole): dioda a baterie; když obvodem teče proud, obíhají jím červené čárky.</source>
        <translation>&lt;b&gt;Circuit&lt;/b&gt; (bottom left): the diode and a battery; while a current flows, red dashes run round the loop.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Voltampérová charakteristika&lt;/b&gt; (uprostřed dole): červená značka ukazuje pracovní bod diody při nastaveném napětí.</source>
        <translation>&lt;b&gt;Current–voltage characteristic&lt;/b&gt; (bottom middle): the red mark shows the diode's operating point at the voltage set.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Koncentrace elektronů&lt;/b&gt; (vpravo dole): jak se koncentrace elektronů mění podél struktury.</source>
        <translation>&lt;b&gt;Electron concentration&lt;/b&gt; (bottom right): how the concentration of the electrons changes along the structure.</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tamsel, verze %1</source>
        <translation>Tamsel, version %1</translation>
    </message>
    <message>
        <source>Tento program je svobodný software: můžete jej šířit a upravovat podle podmínek GNU General Public License, vydané Free Software Foundation, a to buď podle verze 3 této licence, nebo (podle vaší volby) kterékoli pozdější verze.</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</translation>
    </message>
    <message>
        <source>Program je šířen v naději, že bude užitečný, avšak BEZ JAKÉKOLI ZÁRUKY; neposkytují se ani odvozené záruky PRODEJNOSTI anebo VHODNOSTI PRO URČITÝ ÚČEL. Podrobnosti najdete v GNU General Public License.</source>
        <translation>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</translation>
    </message>
    <message>
        <source>Písma Liberation: SIL Open Font License 1.1.</source>
        <translation>The Liberation fonts: SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Nápověda – Tamsel</source>
        <translation>Help – Tamsel</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
