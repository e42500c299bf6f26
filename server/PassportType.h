#pragma once
// The login kind of the player's account; stored as its number.
enum PassportType : int { Guest = 0, QQ = 1, WeChat = 2, Facebook = 3 };
