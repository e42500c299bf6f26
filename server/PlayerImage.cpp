// Player pictures: each URL is downloaded once into the writable folder's "players/" and shown
// from there; a picture that arrives later replaces the default one in place.
#include "common/Md5.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/io/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr float kPictureWidth = 108;
constexpr float kMaskAlphaThreshold = 0.1f;

void fitWidth(Sprite* picture) {
    const float width = picture->getContentSize().width;
    if (width > 0) picture->setScale(kPictureWidth / width);
}

// Shows the cached file; a file that is not a readable picture is deleted, so that it is
// fetched again, and the picture keeps what it showed.
bool showCachedFile(Sprite* picture, const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        files->removeFile(file);
        return false;
    }
    picture->setTexture(texture);
    fitWidth(picture);
    return true;
}

// Every picture of the URL still waiting updates on the ready event, named by the digest.
void awaitDownload(Sprite* picture, const std::string& url, const std::string& digest, const std::string& file) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = EventListenerCustom::create(digest, [picture, file](EventCustom*) {
        showCachedFile(picture, file);
    });
    dispatcher->addEventListenerWithSceneGraphPriority(listener, picture);

    DownloadTask task;
    task.url = url;
    task.storagePath = file;
    // The file is worth keeping even when the picture is gone by then.
    task.onSuccess = [digest](const std::string&) {
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(digest);
    };
    Downloader::getInstance()->download(std::move(task));
}

}  // namespace

Sprite* Server::getPlayerImageSprite(const std::string& imageUrl, bool /*flag*/) {
    Sprite* frame = Sprite::createWithSpriteFrameName("player-bg.png");
    ClippingNode* clipping = ClippingNode::create(Sprite::createWithSpriteFrameName("player-mask.png"));
    clipping->setAlphaThreshold(kMaskAlphaThreshold);
    Sprite* picture = Sprite::createWithSpriteFrameName("player-pic.png");

    if (!imageUrl.empty()) {
        const std::string digest = Md5::hex(imageUrl);
        const std::string folder = FileUtils::getInstance()->getWritablePath() + "players/";
        const std::string file = folder + digest + ".png";
        FileUtils::getInstance()->createDirectory(folder);
        if (!showCachedFile(picture, file)) awaitDownload(picture, imageUrl, digest, file);
    }

    fitWidth(picture);
    clipping->addChild(picture);
    const Size frameSize = frame->getContentSize();
    clipping->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(clipping);
    return frame;
}
