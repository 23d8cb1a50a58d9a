// TContexteExecution: the execution context of a data server's process or of the hosted installation. The key is
// empty or a braced GUID ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"), so that the folder built from it stays under
// the data folder.
#pragma once

#include <string>
#include <string_view>

#include "CommunProduits/ConfigAdmin/I_ContexteExecution.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ContexteExecution, CleInvalide, "La clé de serveur « %s » n'est pas un GUID entre accolades.");

// Empty, or a GUID in braces with its four hyphens and hexadecimal digits.
bool EstCleServeurValide(std::string_view ACle);

class TContexteExecution : public TObjetInterfacable, public virtual IContexteExecution {
  KORVO_CLASSE(TContexteExecution, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IContexteExecution)
 public:
  // Raises EArgumentException "La clé de serveur … n'est pas un GUID entre accolades." on any other key.
  TContexteExecution(std::string ACle, std::string ARepertoireDonnees);
  std::string GetCleServeur() override { return FCle; }
  std::string GetTexte() override { return FTexte; }
  void SetTexte(const std::string& ATexte) override { FTexte = ATexte; }
  std::string GetRepertoirePlannings() override;

 private:
  std::string FRepertoireDonnees;
  std::string FCle;
  std::string FTexte;
};

}  // namespace korvo
