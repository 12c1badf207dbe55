#pragma once

#include <map>
#include <optional>
#include <string>

/// The texts of the distribution channels, from data/My/lang.txt, in the language of the preference "lang".
class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";

    static LocalizationManager& GetInstance();

    /// Reads lines of `key=Chinese=English`. Any other line, and a key's second line, is skipped.
    explicit LocalizationManager(const std::string& resource);

    const std::string& Language() const { return language; }
    /// Stores the preference too.
    void setLang(const std::string& lan);
    std::optional<std::string> GetValue(const std::string& key) const;

private:
    std::string language = chinese;
    std::map<std::string, std::string> dic1;
    std::map<std::string, std::string> dic2;
};
