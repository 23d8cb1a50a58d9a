#include "http/console/SWGestionFichierBase.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/soap/AppelantSoap.h"
#include "http/soap/ExceptionsStd.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminJournalEvenement.h"
#include "serveur/I_AuxSWGestionFichierBase.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

TRef<IAuxSWGestionFichierBase> Ouvrier() {
  plateforme::VerifierThreadPrincipal();
  return ComposantRequis<IAuxSWGestionFichierBase>();
}

void JournaliserAction(const std::string& texte) {
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(kJournalHistorique, NAJ_Normal, texte);
}

}  // namespace

bool EstRepertoireGerable(const std::string& ACheminAbsolu) {
  const fs::path chemin(ACheminAbsolu);
  if (ACheminAbsolu.empty() || !chemin.is_absolute()) return false;
  for (const fs::path& composant : chemin)
    if (composant == "..") return false;
  std::error_code ec;
  return fs::is_directory(chemin, ec);
}

void TSWGestionFichierBase::NouvelleBase(const TContexteNouvelleBase& AContexte) {
  Ouvrier()->NouvelleBase(AContexte.NomFichierChoisi, AContexte.ForcerEcrasementFichier);
}

void TSWGestionFichierBase::ChargerBase(const std::string& ANomBase) { Ouvrier()->ChargerBase(ANomBase); }

void TSWGestionFichierBase::Enregistrer() { Ouvrier()->Enregistrer(); }

void TSWGestionFichierBase::EnregistrerSous(const TInfosEnregistrerSous& AInfos) {
  Ouvrier()->EnregistrerSous(AInfos.NomFichierChoisi);
}

void TSWGestionFichierBase::Renommer(const TInfosRenommer& AInfos) {
  Ouvrier()->Renommer(AInfos.AncienNom, AInfos.NouveauNom);
}

std::vector<uint8_t> TSWGestionFichierBase::EcrireCopieBase() {
  std::vector<uint8_t> octets = Ouvrier()->EcrireCopieBase();
  JournaliserAction(Format(SWGestionFichierBase_RS_CopieTelechargee, {AppelantSoapCourant()}));
  return octets;
}

std::string TSWGestionFichierBase::GetBases(const TListeCategories& ACategories) {
  return Ouvrier()->GetBases(ACategories);
}

std::string TSWGestionFichierBase::GetCarteIdentiteBase(const std::string& ANomFichierBase) {
  return Ouvrier()->GetCarteIdentiteBase(ANomFichierBase);
}

void TSWGestionFichierBase::GererRepertoire(const std::string& ACode, const std::string& ACategorie,
                                            const std::string& ACheminAbsolu) {
  TRef<IAuxSWGestionFichierBase> ouvrier = Ouvrier();
  if (!EstRepertoireGerable(ACheminAbsolu))
    throw Exception(LireChaine(AuxSWGestionFichierBase_RS_RepertoireInexistant));
  ouvrier->GererRepertoire(ACode, ACategorie, ACheminAbsolu);
}

void TSWGestionFichierBase::SupprimerRepertoire(const std::string& ACode) { Ouvrier()->SupprimerRepertoire(ACode); }

void TSWGestionFichierBase::SupprimerBase(const std::string& ACheminRelatifBase) {
  Ouvrier()->SupprimerBase(ACheminRelatifBase);
  JournaliserAction(Format(SWGestionFichierBase_RS_BaseSupprimee, {ACheminRelatifBase, AppelantSoapCourant()}));
}

void TSWGestionFichierBase::RemplacerBaseCourante(const std::string& ACheminRelatifBaseCourante,
                                                  const std::string& ACheminRelatifBaseDeRemplacement,
                                                  const std::string& ACheminRelatifRepertoireSauvegardeBaseCourante) {
  Ouvrier()->RemplacerBaseCourante(ACheminRelatifBaseCourante, ACheminRelatifBaseDeRemplacement,
                                   ACheminRelatifRepertoireSauvegardeBaseCourante);
  JournaliserAction(
      Format(SWGestionFichierBase_RS_BaseRemplacee, {ACheminRelatifBaseDeRemplacement, AppelantSoapCourant()}));
}

void TSWGestionFichierBase::GererErreurBaseCourante(const std::string& AMessage) {
  Ouvrier()->GererErreurBaseCourante(AMessage);
}

TInfosDeconnexionAutomatique TSWGestionFichierBase::GetInfosDeconnexionAutomatique() {
  TRef<IAuxSWGestionFichierBase> ouvrier = Ouvrier();
  TInfosDeconnexionAutomatique infos;
  try {
    ouvrier->GetInfosDeconnexionAutomatique(infos.Activation, infos.Delai);
  } catch (const TExceptionBasePublieeNonChargee& e) {
    throw ERemotableException(e.Message());
  }
  return infos;
}

void TSWGestionFichierBase::FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) {
  Ouvrier()->FabriquerZipPreparationAnneeSuivante(AForcerEcrasement);
}

}  // namespace korvo
