#include "SimulatedTextCutter.h"

#include "JxDeviceLink.h"

namespace testsupport {

SimulatedTextCutter::SimulatedTextCutter(Family family) : m_family(family) {}

std::shared_ptr<SimulatedTextCutter> SimulatedTextCutter::install(SimulatedMachine& machine, Family family)
{
    auto cutter = std::make_shared<SimulatedTextCutter>(family);
    const bool k8 = family == K8;
    machine.setIdentity(k8 ? QStringLiteral("M74-SIM") : QStringLiteral("M760-SIM"),
                        k8 ? QStringLiteral("sim-k8") : QStringLiteral("sim-k9"), Jxen::LinkUsb);
    Jxen::_Jx_DEVICE_DATA record = machine.record();
    record.type = k8 ? QStringLiteral("M74") : QStringLiteral("M760");
    machine.setRecord(record);
    machine.setBehaviour(cutter);
    return cutter;
}

void SimulatedTextCutter::setLcd(int brightness, int language, int languageValue)
{
    m_brightness = brightness;
    m_language = language;
    m_languageValue = languageValue;
}

void SimulatedTextCutter::report(SimulatedMachine& machine, const QByteArray& reply)
{
    machine.send(reply);
}

QList<int> SimulatedTextCutter::numbersAfter(const QByteArray& command, const QByteArray& prefix)
{
    QByteArray body = command.mid(prefix.size());
    if (body.endsWith(';'))
        body.chop(1);
    QList<int> numbers;
    for (const QByteArray& piece : body.split(','))
        numbers.append(piece.toInt());
    return numbers;
}

void SimulatedTextCutter::onCommand(SimulatedMachine& machine, const QByteArray& command)
{
    if (!m_tag.isEmpty() && command.startsWith(m_tag)) {
        handlePacket(machine, command);
        return;
    }
    m_texts.append(command);
    handleText(machine, command);
}

void SimulatedTextCutter::handlePacket(SimulatedMachine& machine, const QByteArray& packet)
{
    m_packets.append(packet);
    const Ack ack = m_acks.isEmpty() ? Accept : m_acks.takeFirst();
    switch (ack) {
    case Silent: return;
    case Reject: machine.send("0800;"); return;
    case Accept: break;
    }
    machine.send("0100;");
    if (!m_rates.isEmpty())
        machine.send("SSSRATE:" + QByteArray::number(m_rates.takeFirst()) + ';');
}

QByteArray SimulatedTextCutter::scanReply(const QList<int>& area)
{
    m_lastScanArea = area;
    QVector<QPointF> marks = m_marks;
    if (marks.size() < 4 && area.size() == 4) {
        const int x = area[0], y = area[1], w = area[2], l = area[3];
        marks = {QPointF(x, y), QPointF(x + w, y), QPointF(x, y + l), QPointF(x + w, y + l)};
        for (QPointF& mark : marks)
            mark += m_sheetShift;
    }
    static const char* const keys[] = {
        "P0-X0Y0-X=", "P0-Y0X0-Y=", "P1-X1Y0-X=", "P1-Y0X1-Y=", "P2-X0Y1-X=", "P2-Y1X0-Y=", "P3-X1Y1-X=", "P3-Y1X1-Y="};
    QByteArray reply = "SCNGRPPST:";
    for (int i = 0; i < 4 && i < marks.size(); ++i) {
        if (i > 0)
            reply += ',';
        reply +=
            keys[2 * i] + QByteArray::number(marks[i].x()) + ',' + keys[2 * i + 1] + QByteArray::number(marks[i].y());
    }
    return reply + ';';
}

void SimulatedTextCutter::handleText(SimulatedMachine& machine, const QByteArray& command)
{
    const bool k8 = m_family == K8;
    auto is = [&command](const char* text) { return command == text; };
    auto starts = [&command](const char* text) { return command.startsWith(text); };

    if (is("SSSGETSN;") || is("SSSGETSN")) {
        machine.send("SSSGETSN:" + m_serial + ';');
    } else if (is("SSSGETVER;") || is("SSSGETVER")) {
        machine.send("SSSGETVER:" + m_firmware + ';');
    } else if (is("SSSGETBLUEMAC;") || is("SSSGETBLUEMAC")) {
        machine.send("SSSGETBLUEMAC:" + m_mac + ';');
    } else if (is("SSSGETBLUEVER")) {
        machine.send("SSSGETBLUEVER:" + m_blueVersion + ';');
    } else if (is("SSSGETALARMIFO;")) {
        machine.send("SSSGETALARMIFO:Num04.AlarmInfo:" + m_alarmInfo + ';');
    } else if (starts("SSSSTART:")) {
        m_lastMatCheck = command;
        machine.send("SSSPAPERERR:Checking;");
        machine.send("SSSPAPERERR:" + m_matResult + ';');
    } else if (starts("SSSDDDTOTALCUT:")) {
        m_cutCount = numbersAfter(command, "SSSDDDTOTALCUT:").value(0);
    } else if (is("SSSUPLOAD;")) {
        machine.send("SSSUPLOADFINISH;");
    } else if (!k8) {
        return;  // the rest is K8 only
    } else if (is("SSSGETLCDSHOIFO;")) {
        if (m_lcdSilent)
            return;
        machine.send("LCD:ShowLanguage=" + QByteArray::number(m_language)
                     + ",Brightness=" + QByteArray::number(m_brightness) + ",System:Lug"
                     + QByteArray::number(m_language) + '=' + QByteArray::number(m_languageValue) + ';');
    } else if (starts("SSSDDDLCDSHOBRT:")) {
        m_brightness = numbersAfter(command, "SSSDDDLCDSHOBRT:").value(0);
    } else if (starts("SSSDDDLCDSHOLUG:")) {
        m_language = numbersAfter(command, "SSSDDDLCDSHOLUG:").value(0);
    } else if (is("SSSGETXYMRKZEROPOSOFT;")) {
        machine.send("MrkZroPOft:SorZroPstOft_X=" + QByteArray::number(m_offsetX)
                     + ",SorZroPstOft_Y=" + QByteArray::number(m_offsetY) + ';');
    } else if (starts("SSSDDDSETXYMRKZEROPOSOFT:")) {
        const QList<int> xy = numbersAfter(command, "SSSDDDSETXYMRKZEROPOSOFT:");
        m_offsetX = xy.value(0);
        m_offsetY = xy.value(1);
    } else if (starts("SSSDDDMAKSTRXYWL:")) {
        if (m_scanFails)
            machine.send("SSSPAPERERR:Scan_Mrk_Err;");
        else
            machine.send(scanReply(numbersAfter(command, "SSSDDDMAKSTRXYWL:")));
    }
}

}  // namespace testsupport
