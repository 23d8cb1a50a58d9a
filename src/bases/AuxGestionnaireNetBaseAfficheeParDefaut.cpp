#include "bases/AuxGestionnaireNetBaseAfficheeParDefaut.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {
bool EstEchec(const TRef<IResultat>& resultat) { return resultat && resultat->EstErreur(); }
[[noreturn]] void LeverTexteComplet(const TRef<IResultat>& erreurs) { throw Exception(TexteComplet(erreurs.get())); }
}  // namespace

bool TIHMGestionFichierParDefaut::TraiterException(const std::exception& e) {
  TRef<IResultat> resultat = ResultatDeLException(e);
  AfficherErreur(resultat ? resultat->GetTexte() : std::string(e.what()), {});
  return true;
}

void TIHMGestionFichierParDefaut::AfficherErreur(const std::string& message, const std::string& titre) {
  if (!message.empty()) AfficherMessageSimple(true, message, titre, GenreMessageInformation, BoutonFermer);
}

bool TAuxLireBase::Lire(TNetBase* base, const std::string& chemin, TypeOptionLireBase options,
                        const std::string& nomEnregistrerSous, IProgression*) {
  // The blocks that could not be read do not stop the reading: the base is shown and they are journalled.
  JournaliserLectureAvecErreurs(chemin, LireFichierSelonModes(base, chemin, options, *FVerrouillage));
  // A save-as that leaves blocks out of the new file fails the reading, as a refused save-as does.
  if (!nomEnregistrerSous.empty())
    if (TRef<IResultat> erreurs = base->EnregistrerSous(nomEnregistrerSous); EstEchec(erreurs))
      throw EExceptionNet(erreurs);
  return true;
}

bool TAuxEnregistrerBase::Enregistrer(TNetBase* base, IProgression*) {
  if (!base || base->GetChemin().empty()) return false;
  // Blocks left out of the file make the save a failure, whatever was written.
  if (TRef<IResultat> erreurs = base->Ecrire(); EstEchec(erreurs)) LeverTexteComplet(erreurs);
  return true;
}

bool TAuxEnregistrerSous::EnregistrerSous(TNetBase* base, const std::string&, bool forcer, const std::string& cible,
                                          IProgression*, const std::string&) {
  if (!base || cible.empty()) return false;
  std::error_code ec;
  if (!forcer && fs::exists(cible, ec) &&
      AfficherConfirmation(Format(GestionnaireNetBaseAffichee_RS_ConfirmerRemplacement, {cible}), "") != mrYes)
    return false;
  if (TRef<IResultat> erreurs = base->EnregistrerSous(cible); EstEchec(erreurs)) LeverTexteComplet(erreurs);
  return true;
}

bool TAuxGestionFermetureBase::ConfirmerFermeture(TNetBase* base, bool) {
  if (!base || !base->EstModifiee()) return true;
  const std::string nom = base->GetNomFichier().empty() ? LireChaine(GestionnaireNetBaseAffichee_RS_NomNouvelleBase)
                                                        : base->GetNomFichier();
  const int32_t reponse =
      AfficherMessageSimple(true, Format(GestionnaireNetBaseAffichee_RS_ConfirmerEnregistrement, {nom}), "",
                            GenreMessageConfirmation, BoutonOui | BoutonNon | BoutonFermer);
  if (reponse == mrYes) return FEnregistrer && FEnregistrer->Enregistrer(base, nullptr);
  return reponse == mrNo;
}

bool TAuxGestionFermetureBase::Fermer(TNetBase* base, bool parametresUtilisateurs) {
  if (!base) return true;
  try {
    // A closed base needs no verification of its own any more.
    if (TRef<IVerifiable> verifiable = base->GetVerifiable()) verifiable->SetVerificationNecessaire(false);
    base->FermerBase(parametresUtilisateurs);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", Format(ListeNetBases_RS_FermetureImpossible, {base->GetChemin()}));
  }
  return true;
}

bool TAuxCreerBase::Creer(TNetBase* base, IParametrageCreationBase* parametres, IProgression*,
                          const std::string& cheminOuDossier) {
  if (!base || cheminOuDossier.empty()) return false;
  CreerFichierBase(base, parametres, cheminOuDossier);
  return true;
}

}  // namespace korvo
