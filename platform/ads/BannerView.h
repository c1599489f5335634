#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace fw {

// A banner made by AdSdk::CreateBannerView. Its events arrive on the main thread during a later
// frame, never inside the call that caused them. After Destroy it is inert.
class BannerView {
  public:
    virtual ~BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good; it raises nothing afterwards.
    virtual void Destroy() = 0;

    AdEvent<> loaded;
    AdEvent<const std::string&> failedToLoad;
    AdEvent<> clicked;
    AdEvent<> leftApplication;
    AdEvent<> returnedToApplication;
    // The impression's raw data text, when the network sent any.
    AdEvent<const std::optional<std::string>&> impression;

  protected:
    BannerView() = default;
    void CloseEvents() {
        loaded.Close();
        failedToLoad.Close();
        clicked.Close();
        leftApplication.Close();
        returnedToApplication.Close();
        impression.Close();
    }
};

}  // namespace fw
