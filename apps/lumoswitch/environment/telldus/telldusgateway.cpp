#include "environment/telldus/telldusgateway.h"

#include "core/log.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <utility>

TelldusGateway::TelldusGateway(TelldusProtocol::Announcement identity, QString ip,
                               QNetworkAccessManager &network, QObject *parent)
    : QObject(parent)
    , m_identity(std::move(identity))
    , m_ip(std::move(ip))
    , m_network(network)
{
    LOG_DEBUG("");
    // Until it has a token and the list, none of the gateway's devices can be switched, and their
    // user cannot press "Find devices".
    m_retryTimer.setObjectName("retryTimer");
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(std::chrono::minutes(1));
    connect(&m_retryTimer, &QTimer::timeout, this, &TelldusGateway::retry);
}

TelldusLiveDevice *TelldusGateway::findDevice(int id, const QString &name) const
{
    for (TelldusLiveDevice *device : m_devices) {
        if (device->id() == id && device->name() == name)
            return device;
    }
    return nullptr;
}

void TelldusGateway::requestRefresh(const QString &token)
{
    m_offeredToken = token;
    readReply(m_network.get(authorisedRequest("/api/refreshToken", token)),
              &TelldusGateway::refreshToken);
}

void TelldusGateway::requestAuthorisation()
{
    QNetworkRequest form = request("/api/token");
    form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    readReply(m_network.put(form, "app=" + QUrl::toPercentEncoding("\"Sorvane Switch\"")),
              &TelldusGateway::manualFirstStage);
}

void TelldusGateway::requestApprovedToken()
{
    const QString path = "/api/token?token=" + QUrl::toPercentEncoding(m_requestToken);
    readReply(m_network.get(request(path)), &TelldusGateway::manualSecondStage);
}

void TelldusGateway::requestDevices()
{
    const QString path = "/api/devices/list?supportedMethods=7";
    readReply(m_network.get(authorisedRequest(path, m_authenticationToken)),
              &TelldusGateway::getDevices);
}

bool TelldusGateway::requestCommand(const TelldusLiveDevice &device, int command)
{
    const QString path = TelldusProtocol::commandPath(command, device.id());
    if (path.isEmpty())
        return false;

    QNetworkReply *reply = m_network.get(authorisedRequest(path, m_authenticationToken));
    connect(new GatewayRequest(reply, this), &GatewayRequest::finished, this,
            [this, command, id = device.id(), name = device.name()](const GatewayAnswer &answer) {
                if (!answer.failure.isEmpty() || answer.json.contains("error")) {
                    LOG_ERROR("Command %i for device %i failed: %ls", command, id,
                              qUtf16Printable(loggable(answer)));
                    return;
                }
                // A listing may have replaced the device objects in the meantime.
                TelldusLiveDevice *switched = findDevice(id, name);
                using namespace TelldusProtocol;
                if (switched && command == (switched->isOn() ? TurnOff : TurnOn))
                    switched->toggleSwitch();
            });
    return true;
}

void TelldusGateway::refreshToken(const GatewayAnswer &answer)
{
    if (takeToken(answer))
        return;
    LOG_DEBUG("Error: failed to refresh token. response was: %ls",
              qUtf16Printable(loggable(answer)));
    // Silence is no refusal: a token that has worked so far is still good.
    if (answer.complete || m_authenticationToken.isEmpty())
        emit needsAuthentication(mac());
    if (answer.complete)
        return;
    reportFailedAuthentication(answer);
    if (m_authenticationToken.isEmpty() && !m_offeredToken.isEmpty())
        m_retryTimer.start();
}

void TelldusGateway::manualFirstStage(const GatewayAnswer &answer)
{
    if (!answer.json.contains("authUrl")) {
        reportFailedAuthentication(answer);
        return;
    }
    m_requestToken = answer.json["token"].toString();
    emit manualAuthenticate(mac(), answer.json["authUrl"].toString());
}

void TelldusGateway::manualSecondStage(const GatewayAnswer &answer)
{
    if (takeToken(answer))
        return;
    emit needsAuthentication(mac());
    reportFailedAuthentication(answer);
}

void TelldusGateway::getDevices(const GatewayAnswer &answer)
{
    const auto listed = TelldusProtocol::parseDeviceList(answer.json);
    if (!listed) {
        LOG_DEBUG("ERROR: could not list devices: %ls", qUtf16Printable(loggable(answer)));
        if (!answer.complete)
            m_retryTimer.start();
        return;
    }
    for (TelldusLiveDevice *old : std::exchange(m_devices, {}))
        old->deleteLater();
    for (const TelldusProtocol::ListedDevice &device : *listed)
        m_devices.append(new TelldusLiveDevice(device, this));
    emit notifyDevices();
    emit foundDevices(mac());
    emit destroyReplies();
}

QNetworkRequest TelldusGateway::request(const QString &path) const
{
    return QNetworkRequest(QUrl("http://" + m_ip + path));
}

QNetworkRequest TelldusGateway::authorisedRequest(const QString &path, const QString &token) const
{
    QNetworkRequest authorised = request(path);
    authorised.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return authorised;
}

void TelldusGateway::readReply(QNetworkReply *reply, Reader reader)
{
    connect(new GatewayRequest(reply, this), &GatewayRequest::finished, this, reader);
}

void TelldusGateway::retry()
{
    if (m_authenticationToken.isEmpty())
        requestRefresh(m_offeredToken);
    else
        requestDevices();
}

bool TelldusGateway::takeToken(const GatewayAnswer &answer)
{
    const QString token = answer.json["token"].toString();
    if (token.isEmpty())
        return false;
    m_authenticationToken = token;
    emit notifyAuthenticationToken();
    emit authenticationDone(mac(), token);
    return true;
}

void TelldusGateway::reportFailedAuthentication(const GatewayAnswer &answer)
{
    emit authenticationFailed(mac(), loggable(answer.error()));
}

QString TelldusGateway::loggable(const QString &text) const
{
    constexpr int longest = 1000;
    return TelldusProtocol::withoutTokens(text,
                                          {m_authenticationToken, m_offeredToken, m_requestToken})
        .left(longest);
}

QString TelldusGateway::loggable(const GatewayAnswer &answer) const
{
    return loggable(answer.body.isEmpty() ? answer.failure : QString::fromUtf8(answer.body));
}
