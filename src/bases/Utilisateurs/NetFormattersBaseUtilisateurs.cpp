#include "bases/Utilisateurs/NetFormattersBaseUtilisateurs.h"

#include "bases/Utilisateurs/NetBaseUTI.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierNetBase.h"

namespace korvo {

namespace {

class TClasseNetFormatterBaseUtilisateurs : public TClasseNetFormatter {
 public:
  std::string_view Nom() const override { return "TNetFormatterBaseUtilisateurs"; }
  uint16_t SignatureFormat() const override { return kSignatureBaseUtilisateurs; }
  int32_t CodeFormat() const override { return kGenreFormatBaseUtilisateurs; }
  bool EstEcrivable() const override { return true; }
  std::unique_ptr<TNetFormatter> Creer(TStream* flux, IFichierNetBase* fichier) const override {
    return std::unique_ptr<TNetFormatter>(korvo::Creer<TNetFormatterBaseUtilisateurs>(this, flux, fichier).release());
  }
};

}  // namespace

void TNetFormatterBaseUtilisateurs::LireEnteteFichier() {
  TNetDatabaseFormatter::LireEnteteFichier();
  auto* base = GetFichier() ? dynamic_cast<TNetBaseUTI*>(GetFichier()->GetBase()) : nullptr;
  if (base && !base->AccepteNomProduit(EnteteFichier().VersionBase.NomApplication.Texte()))
    throw EExceptionLectureStream(CreerErreur(LireChaine(NetFormattersBaseUtilisateurs_RS_MauvaisNomProduit)));
}

TypeClasseNetFormatter ClasseNetFormatterBaseUtilisateurs() {
  static const TClasseNetFormatterBaseUtilisateurs classe;
  return &classe;
}

TListeNetFormatterClassBaseUtilisateurs::TListeNetFormatterClassBaseUtilisateurs() {
  DefinirClasseParDefaut(ClasseNetFormatterBaseUtilisateurs());
  AjouterCandidate(ClasseNetFormatterBaseUtilisateurs());
}

}  // namespace korvo
