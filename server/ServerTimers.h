#pragma once
// The application-wide scheduler target of the server timers ("KeepHandshake",
// "ServerTimeScheduler", "SyncInfo"): not a node, so scene changes never stop them.
namespace server_timers {
const void* target();
}
