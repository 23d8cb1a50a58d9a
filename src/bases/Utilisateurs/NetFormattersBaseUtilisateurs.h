// The format of the user-base file ".profils": the layout of base files with the signature 0x0155 and the
// formatter kind 5 (TNetFormatterBaseUtilisateurs), whose header must name a product the user base accepts; the
// list of formatter classes of the user base (TListeNetFormatterClassBaseUtilisateurs), which holds only it.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

KORVO_RS(NetFormattersBaseUtilisateurs, MauvaisNomProduit, "Fichier profils avec mauvais nom de produit");

inline constexpr uint16_t kSignatureBaseUtilisateurs = 0x0155;
inline constexpr int32_t kGenreFormatBaseUtilisateurs = 5;

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  KORVO_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  // The inherited header, then the product name of the file checked against the user base being read:
  // EExceptionLectureStream "Fichier profils avec mauvais nom de produit" when the base does not accept it.
  void LireEnteteFichier() override;
};

TypeClasseNetFormatter ClasseNetFormatterBaseUtilisateurs();

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
 public:
  TListeNetFormatterClassBaseUtilisateurs();
};

}  // namespace korvo
