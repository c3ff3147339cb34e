#pragma once

// Values set when the game is built (the CMake settings OKEY_RECORD_TOKEN,
// OKEY_REWARDED_AD_ID and OKEY_AD_KEYWORD), so that no account's values
// live in the source.
namespace okey::build_settings {

// The 26 letters and digits every cloud record carries. Never logged.
const char* RecordToken();
// The rewarded advert unit and the keyword of every advert request.
const char* RewardedAdId();
const char* AdKeyword();

}  // namespace okey::build_settings
