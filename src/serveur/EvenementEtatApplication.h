// The application-state events: published on a TPublisher under "ETATAPPLICATION" followed by the name of their
// kind (the whole branch for ECA_Tous), their argument a TArgumentsEtatApplication whose first text is the backup
// file's path (purge) or the base's name (failures).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Publisher.h"

namespace korvo {

enum TypeRaccourciEvenementEtatApplication : uint8_t {
  ECA_Tous,
  ECA_PurgeRepertoireSauvegarde,
  ECA_EchecArchivage,
  ECA_EchecSauvegarde,
};

inline constexpr const char* kCheminEtatApplication = "ETATAPPLICATION";

struct TArgumentsEtatApplication {
  std::vector<std::string> Arguments;
};

// "ETATAPPLICATION" and the kind's name; "ETATAPPLICATION" alone for ECA_Tous.
TypeCheminEvenement CheminEvenementEtatApplication(TypeRaccourciEvenementEtatApplication raccourci);
// The kind of that name; -1 for an unknown name.
int32_t RaccourciEvenementEtatApplication(std::string_view nom);

// Publishes one event with its arguments.
void PublierEvenementEtatApplication(TPublisher& publisher, TypeRaccourciEvenementEtatApplication raccourci,
                                     std::vector<std::string> arguments);

}  // namespace korvo
