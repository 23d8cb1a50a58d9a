// IChoixParPanneau: the question with two choices (check boxes or radio buttons) shown in a message panel, which
// the windowed roles register; DemanderChoixParPanneau asks it, or without one (headless roles) shows the simple
// message with the answers left as given. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IChoixParPanneau : public virtual IInterface {
  KORVO_INTERFACE(IChoixParPanneau, "{CBB3C244-5F6D-45C8-A357-9D11B5D7D419}")
 public:
  // The button the user answered with; the answers are updated when AAvecReponses and the answer accepts.
  virtual int32_t DemanderChoixParPanneau(const std::string& AMessage, const std::string& ATexte1,
                                          const std::string& ATexte2, bool AStyleInformation, const std::string& ATitre,
                                          bool& AReponse2, bool& AReponse1, bool ABoutonsRadio, bool AAvecReponses,
                                          bool AAvecPanneau) = 0;

 protected:
  ~IChoixParPanneau() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetChoixParPanneau, IChoixParPanneau)

// The registered panel's answer; without one, the simple message (information kind when AStyleInformation, else a
// yes/no confirmation) and its button, the answers unchanged.
int32_t DemanderChoixParPanneau(const std::string& AMessage, const std::string& ATexte1, const std::string& ATexte2,
                                bool AStyleInformation, const std::string& ATitre, bool& AReponse2, bool& AReponse1,
                                bool ABoutonsRadio, bool AAvecReponses, bool AAvecPanneau);

}  // namespace korvo
