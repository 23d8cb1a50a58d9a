#include "ServeurGraphique/ImportUtilisateurs/Ecrans/KvSelecStd.h"

namespace korvo {

void TContenuSelecStrings::GetTexte(TModeleListeSelec* /*Sender*/, int32_t /*Colonne*/, int32_t Ligne,
                                    TypeFondCellule& /*Fond*/, std::string& Texte) {
  Texte = Ligne >= 0 && Ligne < FListe.Count() ? FListe.GetVal(Ligne) : std::string();
}

}  // namespace korvo
