#include "serveur/EvenementEtatApplication.h"

#include <array>

namespace korvo {

namespace {
constexpr std::array<std::string_view, 4> kNoms = {"ECA_Tous", "ECA_PurgeRepertoireSauvegarde", "ECA_EchecArchivage",
                                                   "ECA_EchecSauvegarde"};
}  // namespace

TypeCheminEvenement CheminEvenementEtatApplication(TypeRaccourciEvenementEtatApplication raccourci) {
  if (raccourci == ECA_Tous || raccourci >= kNoms.size()) return {kCheminEtatApplication};
  return {kCheminEtatApplication, std::string(kNoms[raccourci])};
}

int32_t RaccourciEvenementEtatApplication(std::string_view nom) {
  for (size_t i = 0; i < kNoms.size(); ++i)
    if (kNoms[i] == nom) return static_cast<int32_t>(i);
  return -1;
}

void PublierEvenementEtatApplication(TPublisher& publisher, TypeRaccourciEvenementEtatApplication raccourci,
                                     std::vector<std::string> arguments) {
  TArgumentsEtatApplication args{std::move(arguments)};
  publisher.Notifier(CheminEvenementEtatApplication(raccourci), &args);
}

}  // namespace korvo
