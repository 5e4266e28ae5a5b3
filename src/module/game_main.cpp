#include "module/game_main.h"

#include "boot/assets/hu_resources.h"
#include "boot/host/host_context.h"
#include "engine/scene/node.h"
#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "pages/game_scene.h"
#include "platform/device.h"
#include "platform/log.h"
#include "toolkit/log_push.h"

#ifndef DORVAN_MODULE_EDITION
#define DORVAN_MODULE_EDITION "first"
#endif
#ifndef DORVAN_VERSION
#define DORVAN_VERSION "0"
#endif

namespace HotfixHost {

void GameMain::Start() {
    const HostContext& host = CurrentHost();
    const platform::Settings& settings = host.settings;
    net::InstallPayloadKeys(settings.payloadKey, settings.payloadIv);
    // The settings always name the login server, the sandbox's on a development desktop too: the built-in
    // development address would miss a server that took a free port.
    LoginService::useDefault = false;
    LoginService::remoteAddr = settings.loginHost;
    LoginService::remotePort = settings.loginPort;
    const std::string deviceId = platform::DeviceUniqueId(host.dataFolder);
    LoginService::environment = {settings.development, DORVAN_VERSION, host.platformName, deviceId};
    LogPush::Configure({settings.logHost + ":" + std::to_string(settings.logPort), deviceId, platform::DeviceName()});
    platform::log::Info("game scene entered with the game logic \"{}\" and {} packages", DORVAN_MODULE_EDITION,
                        HUResources::Backup().size());
    pages::OpenGameScene(GetNode());
}

}  // namespace HotfixHost
