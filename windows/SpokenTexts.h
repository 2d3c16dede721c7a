// What a screen reader is told beyond the windows' visible texts: announcements, places, names of panels.
#pragma once

#include <string>
#include <string_view>

namespace spoken {

// Said when a question window becomes current: "Вопрос 2 из 12. <question> 1 балл".
std::string QuestionWindow(int number, std::string_view question, std::string_view score);
// An option's place among the three: "2 из 3".
std::string OptionPlace(int option, int options);

inline constexpr std::string_view SidePanel = "О викторине";
inline constexpr std::string_view QuestionPanel = "Вопрос";
inline constexpr std::string_view ScorePanel = "Результат";
inline constexpr std::string_view AboutPanel = "Сведения о программе";
inline constexpr std::string_view SheetPanel = "Вопросы и правильные ответы";

// Short names of the pictures; what each shows is its description.
inline constexpr std::string_view PhotographName = "Фотография";
inline constexpr std::string_view CartoonName = "Рисунок";
inline constexpr std::string_view BannerName = "Эмблема VELORIAN";
inline constexpr std::string_view IconName = "Значок VELORIAN";

}  // namespace spoken
