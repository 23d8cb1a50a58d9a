#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"

#include <cstring>

#include "CommunProduits/ImportExport/UtilitaireXML.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

TImportExportSauvegardeFormat::TImportExportSauvegardeFormat() : FProprietes(std::make_unique<TProprietes>()) {}

TImportExportSauvegardeFormat::~TImportExportSauvegardeFormat() = default;

TProprietes& TImportExportSauvegardeFormat::General() {
  if (TProprietes* general = FProprietes->Get(NomSousArbreGeneral, static_cast<TProprietes*>(nullptr))) return *general;
  FProprietes->Affecter(NomSousArbreGeneral, TypeValeurProp(std::make_unique<TProprietes>()));
  return *FProprietes->Get(NomSousArbreGeneral, static_cast<TProprietes*>(nullptr));
}

void TImportExportSauvegardeFormat::Signaler(const char* ARacine, const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, "", GenreMessageInformation, BoutonFermer);
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(
        LireChaine(std::strcmp(ARacine, NomRacineExport) == 0 ? ImportExportSauvegardeFormat_RS_CategorieExport
                                                              : ImportExportSauvegardeFormat_RS_CategorieImport),
        LireChaine(I_JournalEvenements_RS_PrioriteErreur), AMessage, "", 1);
}

void TImportExportSauvegardeFormat::Lire(const std::string& AFileName, const char* ARacine, bool AInitialisation) {
  TUtilitaireXML::TDocument document;
  std::string message;
  if (TRef<IErreurStatut> statut = TUtilitaireXML::ChargerXML(AFileName, document)) {
    message = statut->GetTexte();
  } else if (document->Racine() && document->Racine().Nom() == ARacine) {
    // Read into a new tree: a file that does not read whole changes nothing.
    auto lu = std::make_unique<TProprietes>();
    try {
      TSauvegardeurXML::LireXML(*lu, document->Racine());
      FProprietes = std::move(lu);
    } catch (const Exception& e) {
      message = Format(ImportExportSauvegardeFormat_RS_LectureImpossible, {AFileName, e.Message()});
    }
  }
  if (!message.empty() && !AInitialisation) Signaler(ARacine, message);
}

bool TImportExportSauvegardeFormat::EcrireFichier(const std::string& AFile, const std::string& ATexte,
                                                  std::string& AErreur) {
  return plateforme::RemplacerFichierAtomique(AFile, ATexte, &AErreur, 0644, 0755);
}

void TImportExportSauvegardeFormat::Ecrire(const std::string& AFile, const char* ARacine) {
  std::string erreur;
  try {
    TDocumentXml document;
    TNoeudXml racine = TUtilitaireXML::InitialiserEnteteFichierExport(document, ARacine, "1.0", "UTF-8");
    TSauvegardeurXML::EcrireXML(*FProprietes, racine);
    if (EcrireFichier(AFile, document.Xml(), erreur)) return;
  } catch (const Exception& e) {
    erreur = e.Message();
  } catch (const std::exception& e) {
    erreur = e.what();
  }
  Signaler(ARacine, Format(ImportExportSauvegardeFormat_RS_EcritureImpossible, {AFile, erreur}));
}

void TImportExportSauvegardeFormat::AppliquerOptions(const std::string& AFileName, const char* ARacine,
                                                     bool AInitialisation, const std::function<void()>& AAppliquer) {
  // A key of the wrong type (a hand-edited file) is reported like an unreadable file: the views keep the values
  // read before it and their defaults after it.
  try {
    AAppliquer();
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const Exception& e) {
    if (!AInitialisation)
      Signaler(ARacine, Format(ImportExportSauvegardeFormat_RS_LectureImpossible, {AFileName, e.Message()}));
  }
}

void TImportExportSauvegardeFormat::LireLesParametresDExport(const std::string& AFileName, TViewExportBase* AViewBase,
                                                             TViewExportCible* AViewCible, bool AInitialisation) {
  Lire(AFileName, NomRacineExport, AInitialisation);
  AppliquerOptions(AFileName, NomRacineExport, AInitialisation, [&] {
    if (AViewCible) AViewCible->LireOptions(General());
    if (AViewBase) AViewBase->LireOptions(*FProprietes);
  });
}

void TImportExportSauvegardeFormat::EcrireLesParametresDExport(const std::string& AFile, TViewExportBase* AViewBase,
                                                               TViewExportCible* AViewCible) {
  TProprietes& general = General();
  general.Vider();
  if (AViewCible) AViewCible->EcrireOptions(general);
  if (AViewBase) AViewBase->EcrireOptions(*FProprietes);
  Ecrire(AFile, NomRacineExport);
}

void TImportExportSauvegardeFormat::LireLesParametresDImport(const std::string& AFileName, TViewImportBase* AViewBase,
                                                             TViewImportSimulation* AViewSource,
                                                             TCorrespondanceImport* ACorresp, bool AInitialisation) {
  Lire(AFileName, NomRacineImport, AInitialisation);
  AppliquerOptions(AFileName, NomRacineImport, AInitialisation, [&] {
    if (AViewSource) AViewSource->LireOptions(General());
    LireLaCorrespondance(AViewBase, AViewSource, ACorresp);
  });
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                                                         TCorrespondanceImport* ACorresp) {
  if (!AViewBase) return;
  AViewBase->LireOptions(*FProprietes, ACorresp);
  if (AViewSource) AViewSource->LireOptionsTable(*FProprietes, AViewBase->GetNomRefTableCourante());
}

void TImportExportSauvegardeFormat::EcrireLesParametresDImport(const std::string& AFile, TViewImportBase* AViewBase,
                                                               TViewImportSimulation* AViewSource,
                                                               TCorrespondanceImport* ACorresp) {
  TProprietes& general = General();
  general.Vider();
  if (AViewSource) AViewSource->EcrireOptions(general);
  if (AViewBase) AViewBase->EcrireOptions(*FProprietes, ACorresp);
  if (AViewBase && AViewSource) AViewSource->EcrireOptionsTable(*FProprietes, AViewBase->GetNomRefTableCourante());
  Ecrire(AFile, NomRacineImport);
}

}  // namespace korvo
