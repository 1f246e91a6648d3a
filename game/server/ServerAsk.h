#pragma once
// The game's gateway to its own server. At boot it holds the two start flags and the loading
// bar, and hands over to the main menu once both flags are set. For a host build with a player
// login it also finds the data server through the configuration service and keeps a cloud copy
// of the player's data there, with every request signed by the player's id and a shared salt.
//
// Settings (none built in): the configuration addresses come from BUGSUMMER_CFG_URLS (comma
// separated, http or https only) and the salt from BUGSUMMER_SERVER_SALT, read from the
// environment at start, else from the build's values of the same names; SetConfigUrls and
// SetSalt replace them. The salt is never written to the log.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/Slider.h"

class ServerAsk {
public:
    static constexpr float PROGRESS_SECONDS = 3.0f;

    // The maker's four titles; this game is member 2.
    enum class GameName { Title0 = 0, Title1 = 1, Title2 = 2, Title3 = 3 };

    struct ReqUserData {
        std::string openid;
        std::int64_t timestamp = 0;
        std::string sign;
        std::string data;
    };
    struct RspUserData {
        int ret = 0;
        std::string msg;
    };
    struct RspConfigItem {
        int GroupID = 0;
        std::vector<unsigned> allow_nums;
        std::vector<std::string> groud_url;
    };
    struct RspConfigData {
        unsigned modnum = 0;
        std::vector<RspConfigItem> groupsInfo;
        std::vector<std::string> OAuth;
        std::vector<std::string> ranking;
    };

    // The one instance, created with the type.
    static ServerAsk& Single();

    bool isLoginSuccess = false;
    bool isInitConfigSuccess = false;
    engine::Ref<engine::Slider> progressSlider;
    engine::Tween progressTween;

    // Sets the bar to 0 and fills it over three seconds (out-quad), independent of the real work.
    void ShowProgress();
    // Loads "Menu - Main" once both flags are true; otherwise does nothing. The bar's animation
    // stops where it is.
    void GoToMainSence();

    // Back to the state of a fresh process (run by every engine Init).
    void Reset();

    // ---- cloud save ----------------------------------------------------------------------
    GameName gameName = GameName::Title2;
    std::vector<std::string> cfgUrls;
    std::string gameId = "Thistlerun";
    bool SERVER_OPEN = true;
    std::optional<RspConfigData> configData;
    std::string editorSuffix = "+2025072507";
    // Writes the address choices to the log (the developer's view).
    bool logAddresses = false;
    // Time limit of each server request, in seconds.
    int timeoutSeconds = 15;

    const std::string& ApiUrl() const { return _apiUrl; }
    const std::string& OpenId() const { return _openId; }
    const std::string& OAuthUrl() const { return _oauthUrl; }
    const std::string& RankUrl() const { return _rankUrl; }

    void GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail);
    void SetOpenId(const std::string& id);
    void SetServerAPI();
    void GetData(std::function<void(const std::string&)> success, bool isUnion = false);
    void UpdateData(const std::string& json, std::function<void()> success, bool isUnion = false);
    void SetGameId(const std::string& v) { gameId = v; }
    void SetEditorSuffix(const std::string& val) { editorSuffix = val; }

    // The signed request body for `dt`. Each call takes a later timestamp than the one before,
    // so no two requests of a run carry the same signature.
    std::string ReqJson(const std::string& dt);

    // ---- player account ------------------------------------------------------------------
    // With an account set, GetData and UpdateData sign with its own secret (HMAC over the
    // command, the time and the whole body) instead of the shared salt. The secret is never
    // written to the log.
    void SetAccount(std::string account, std::string secret);
    bool HasAccount() const { return !_account.empty() && !_secret.empty(); }
    const std::string& Account() const { return _account; }
    // The account kept in the preferences ("CloudAccount", "CloudSecret"): LoadAccount uses it
    // when both are there and well-formed; KeepAccount writes the one in use; ForgetAccount
    // removes it (and stops using it).
    static constexpr const char* PREF_CLOUD_ACCOUNT = "CloudAccount";
    static constexpr const char* PREF_CLOUD_SECRET = "CloudSecret";
    bool LoadAccount();
    bool KeepAccount() const;
    void ForgetAccount();
    // Asks the data server (ApiUrl) for a new account, then uses it and keeps it in the
    // preferences (the server cannot give the secret again); `success` receives its id and
    // secret, `fail` an error text.
    void CreateAccount(std::function<void(const std::string& account, const std::string& secret)> success,
                       std::function<void(const std::string&)> fail);

    // The data server of accounts: the first address of the first group of the configuration
    // record (accounts do not move between groups, so every device must pick the same one).
    // False when the record has none.
    bool UseAccountServer();
    // A one-time link code for a second device (signed with the account): `success` gets the
    // code and its end (Unix milliseconds), `fail` the answer's ret (-1: no answer) and a text.
    void MakeLinkCode(std::function<void(const std::string& code, std::int64_t expiresMs)> success,
                      std::function<void(int ret, const std::string&)> fail);
    // Redeems a code typed on this device: the account it names is used from now on and kept in
    // the preferences. `fail` gets the ret (8 wrong, 9 expired, 10 used, 7 too many tries; -1 no
    // answer).
    void RedeemLinkCode(const std::string& code, std::function<void(const std::string& account)> success,
                        std::function<void(int ret, const std::string&)> fail);
    // The signed headers of an account request, from any thread (the time is the process's
    // request clock, which every account request shares, so none reuses another's time stamp).
    static std::map<std::string, std::string> SignedHeaders(const std::string& account, const std::string& secret,
                                                            const std::string& cmd, const std::string& body);
    const std::string& Secret() const { return _secret; }

    // Settings. Addresses other than http(s) are dropped with an error line.
    void SetConfigUrls(const std::vector<std::string>& urls);
    void SetSalt(std::string salt) { _salt = std::move(salt); }
    bool HasSalt() const { return !_salt.empty(); }

    // Empty for an empty input; else the MD5 of the UTF-8 bytes in lowercase hexadecimal.
    static std::string MD5(std::string_view str);
    static std::int64_t GetNowTimeMilliseconds();
    // sign = MD5(openid + timestamp + MD5(openid + salt)); shared with the cloud service.
    static std::string Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt);
    // The request record as compact JSON, fields in the order openid, timestamp, sign, data.
    static std::string ToJson(const ReqUserData& request);
    // Nothing when the text is not a configuration record (bad JSON or a field of a wrong type).
    static std::optional<RspConfigData> ParseConfig(const std::string& text);
    static std::optional<RspUserData> ParseUserData(const std::string& text);

private:
    void LoadSettings();
    std::int64_t NextTimestamp();
    // The headers of an account-signed POST of `cmd` with `body`.
    std::map<std::string, std::string> AccountHeaders(const std::string& cmd, const std::string& body);

    std::string _apiUrl;
    std::string _openId;
    std::string _oauthUrl;
    std::string _rankUrl;
    std::string _salt;
    std::int64_t _lastTimestamp = 0;
    std::string _account;
    std::string _secret;
};
