// The language the player chose in the game (Options > Language), kept in
// the game's settings as Language=, and read by both programs: the level
// editor speaks as the game does.
#pragma once

#include <string>
#include <vector>

// "de", "fr", "es", "it", "pl", "pt_BR", "en" for English, or "" to follow
// the desktop (as it is for anything else the file may hold).
std::string SavedGameLanguage();
void SaveGameLanguage(const std::string& Language);

// A choice of the Language menu: its setting and its name, written in its
// own language (the desktop's choice has a name to translate instead).
struct TLanguageChoice {
  std::string Setting;
  std::string Name;
};
// English first, then the languages of Languages() in their order.
const std::vector<TLanguageChoice>& LanguageChoices();

// Text in Language ("" or "en": the English given), from its translation
// in the data folder, whatever language this run speaks; for saying
// something in the language the player has just chosen.
std::string TrIn(const std::string& Language, const char* Context, const char* Text);
