#include "CommunProduits/ImportExport/CibleExportDBase.h"

#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TCibleExportDBase::TCibleExportDBase(TStream& AStream, TOptionsFormatImportExport* AOptionsFormat)
    : FStream(AStream), FOptions(AOptionsFormat) {}

TCibleExportDBase::~TCibleExportDBase() = default;

int32_t TCibleExportDBase::GetGenreChampDBase(const TChampImportExport& /*AChamp*/) const {
  return TInfoChampDBase::Chaine;
}

int32_t TCibleExportDBase::GetLargeurChamp(const TChampImportExport& AChamp) const {
  for (const TChampImportExport* champ = &AChamp; champ; champ = champ->PereComposite()) {
    const std::string path = champ->GetPath();
    for (const TypeViewImportExportChampComplet& c : FTableLongueur)
      if (c.NomRef == path) return c.TailleFixe;
  }
  return -1;
}

void TCibleExportDBase::InitialiserCible(TCorrespondanceExport& ACorresp) {
  ACorresp.InitialiserArbre(GetOptionsFormat());
  auto fichier = Creer<TFichierDBase_>();
  std::vector<TChampDBaseChaine*> champs;
  ACorresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp.GetNextNomColonne(champ, nom)) {
    if (!champ) throw EChampExportVide(std::string());
    const int32_t largeur = GetLargeurChamp(*champ);
    if (largeur < 0) throw EExceptionImportExport(Format(ImportExportTxt_RS_LargeurInconnue, {champ->GetPath()}));
    champs.push_back(&fichier->AjouterChampChaine(nom, largeur, {}));
  }
  ACorresp.FinaliserParcoursArbre();
  fichier->EcrireEntete(FStream);
  FFichierDBase = std::move(fichier);
  FChampsDBase = std::move(champs);
}

void TCibleExportDBase::ExporterTuple(TCorrespondanceExport& ACorresp) {
  FFichierDBase->ViderEnregistrement();
  ACorresp.InitialiserParcoursArbre();
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  TChampExport* champ = nullptr;
  std::string valeur;
  size_t i = 0;
  while (ACorresp.GetNextDonneeExport(format, champ, valeur)) {
    if (i < FChampsDBase.size()) FChampsDBase[i]->SetChaine(valeur, true);
    ++i;
    valeur.clear();
  }
  ACorresp.FinaliserParcoursArbre();
  FFichierDBase->AjouterEnregistrement(FStream);
}

void TCibleExportDBase::FinaliserCible() {
  if (!FFichierDBase) return;
  FFichierDBase->Terminer(FStream);
  FFichierDBase.reset();
  FChampsDBase.clear();
}

}  // namespace korvo
