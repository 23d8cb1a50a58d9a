#include "http/console/SWGestionFichierBaseZK.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/PileActions.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/CheminsConsole.h"
#include "serveur/IHMGestionFichierADistance.h"
#include "serveur/I_AuxSWGestionFichierBase.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"
#include "serveur/SupParametrageCreationBase.h"

namespace korvo {

namespace fs = std::filesystem;

TArrayOfJourOuvre JoursOuvresDeLEnsemble(TypeEnsembleJoursZK AEnsemble) {
  TArrayOfJourOuvre jours;
  jours.reserve(7);
  for (int32_t i = 0; i < 7; ++i)
    jours.push_back({static_cast<TypeGenreJourZK>(i), (AEnsemble & BitJourZK(i + 1)) != 0});
  return jours;
}

TypeEnsembleJoursZK EnsembleDesJoursOuvres(const TArrayOfJourOuvre& AJours) {
  TypeEnsembleJoursZK ensemble = 0;
  for (const TJourOuvre& j : AJours)
    if (j.Ouvre) ensemble |= BitJourZK(static_cast<int32_t>(j.JourZK) + 1);
  return ensemble;
}

std::string FichierNouvelleBase(const std::string& ADossier, const std::string& ANom) {
  fs::path fichier = fs::path(ADossier) / ANom;
  if (!fichier.has_extension()) fichier += kExtensionBase;
  return fichier.string();
}

TRef<TSupParametrageCreationBase> ParametresNouvelleBase(const TXSDateTime& APremiereDate,
                                                         const TParametresGrilleHoraire& AGrille) {
  TRef<TSupParametrageCreationBase> parametres = CreerRef<TSupParametrageCreationBase>();
  if (APremiereDate.Valeur.Valeur() != 0)
    parametres->PremierLundi = TDateTime(std::floor(APremiereDate.Valeur.Valeur()));
  parametres->JoursOuvres = EnsembleDesJoursOuvres(AGrille.JoursOuvres);
  parametres->PlacesParHeure = static_cast<int32_t>(AGrille.NbPlacesParHeure);
  parametres->HeuresParJour = static_cast<int32_t>(AGrille.NbHeuresParJour);
  return parametres;
}

TParametresGrilleHoraire TSWGestionFichierBaseZK::GetParametresGrilleHoraire() {
  plateforme::VerifierThreadPrincipal();
  TRef<TSupParametrageCreationBase> parametres = CreerRef<TSupParametrageCreationBase>();
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (TNetBase* base = liste ? liste->NetBaseEnService() : nullptr; base && base->EstChargee())
    parametres->RemplirDepuisBase(base);
  TParametresGrilleHoraire grille;
  grille.JoursOuvres = JoursOuvresDeLEnsemble(parametres->JoursOuvres);
  grille.NbHeuresParJour = static_cast<uint32_t>(parametres->HeuresParJour);
  grille.NbPlacesParHeure = static_cast<uint32_t>(parametres->PlacesParHeure);
  return grille;
}

void TSWGestionFichierBaseZK::NouvelleBaseZK(const std::string& ANomNouvelleBase, const TXSDateTime& APremiereDate,
                                             const TParametresGrilleHoraire& AParametresGrilleHoraire) {
  plateforme::VerifierThreadPrincipal();
  // Checked before the current base is set aside.
  if (!EstNomFichierConsole(ANomNouvelleBase))
    throw Exception(Format(CheminsConsole_RS_NomFichierRefuse, {ANomNouvelleBase}));
  TRef<IAuxSWGestionFichierBase> ouvrier = ComposantRequis<IAuxSWGestionFichierBase>();
  TRef<IGestionnaireRepertoire> repertoires = ComposantRequis<IGestionnaireRepertoire>();
  TPileActions pile;
  if (!ouvrier->PreparerNouvelleBase(pile)) return;

  TRef<TSupParametrageCreationBase> parametres = ParametresNouvelleBase(APremiereDate, AParametresGrilleHoraire);

  const std::string dossier = ResoudreCheminConsole(*repertoires, "|" + std::string(kRepertoireBaseCourante) + "|");
  const std::string fichier = FichierNouvelleBase(dossier, ANomNouvelleBase);
  // A front end that raises: a failure of the creation reaches the console as a fault.
  TRef<IIHMGestionFichier> ihm(CreerRef<TIHMGestionFichierADistance>(fichier));
  std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = CreerGestionnaireNetBaseAffichee(0, ihm.get());
  if (!gestionnaire->CreerBase(fichier, static_cast<IParametrageCreationBase*>(parametres.get())))
    throw Exception(Format(AuxSWGestionFichierBase_RS_EchecCreation, {ANomNouvelleBase}));
}

}  // namespace korvo
