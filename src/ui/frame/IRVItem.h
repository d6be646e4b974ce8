#pragma once

/// The decoration of a video button, which shows whether a skip ticket will stand in for the video.
class IRVItem {
public:
    virtual ~IRVItem() = default;

    virtual void PrepareRV() = 0;
    virtual void RefreshRV() = 0;
};
