#include "Librairies/DialoguesKorvo/ReglesMemo.h"

namespace korvo {

TActionToucheMemo ActionToucheMemo(const TLimitesMemo& ALimites, const TPositionMemo& APosition, TToucheMemo ATouche,
                                   char32_t ACaractere) {
  using enum TActionToucheMemo;
  const int32_t maxCar = ALimites.NombreMaxCaracteresParLigne;
  const int32_t maxLignes = ALimites.NombreMaxLignes;
  switch (ATouche) {
    case TToucheMemo::RetourArriere:
      if (maxCar > 0 && APosition.Colonne == 0 && APosition.Ligne > 0 &&
          APosition.LongueurLigne + APosition.LongueurPrecedente > maxCar)
        return Refuser;
      return Accepter;
    case TToucheMemo::Retour:
      if (maxLignes > 0 && APosition.NombreLignes >= maxLignes)
        return APosition.Ligne == maxLignes - 1 ? FinDeLigneAvecMessage : LigneSuivante;
      return Accepter;
    case TToucheMemo::Suppression:
      if (maxCar != 0 && APosition.Colonne == APosition.LongueurLigne &&
          (maxLignes <= 0 || APosition.Ligne < maxLignes - 1) &&
          APosition.LongueurLigne + APosition.LongueurSuivante > maxCar)
        return RefuserAvecMessage;
      return Accepter;
    case TToucheMemo::Caractere:
      if (ACaractere >= U' ' && maxCar > 0 && APosition.LongueurLigne >= maxCar) return Refuser;
      return Accepter;
  }
  return Accepter;
}

bool CollageRefuse(const TLimitesMemo& ALimites, int32_t ALongueurLigne, int32_t ALongueurTexte) {
  return ALimites.NombreMaxCaracteresParLigne > 0 &&
         ALongueurTexte > ALimites.NombreMaxCaracteresParLigne - ALongueurLigne;
}

std::string MessageMaxLignes(int32_t ANombre) {
  return std::to_string(ANombre) + " " + LireChaine(KvSkinMemoScrollBars_RS_MsgMaxLignes);
}

std::string MessageMaxCaracteres(int32_t ANombre) {
  return std::to_string(ANombre) + " " + LireChaine(KvSkinMemoScrollBars_RS_MsgMaxCaracParLigne);
}

}  // namespace korvo
