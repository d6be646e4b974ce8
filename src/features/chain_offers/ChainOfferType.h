#pragma once

/// How every fifth offer of a chain is paid for.
enum class ChainOfferType { ad, iap };
