#include "serveur/OrdresModeExclusif.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serveur/I_GestionModeExclusifServeur.h"

namespace korvo {

namespace {

TRef<IManipulationEtatModeExclusif> ManipulationRequise() {
  TRef<IManipulationEtatModeExclusif> manipulation;
  if (!TrouverManipulationEtatModeExclusif(manipulation))
    throw Exception(LireChaine(OrdresModeExclusif_RS_PasDeGestionnaire));
  return manipulation;
}

TypeGenreProcess LireGenreProcess(IFormatter* formateur) {
  uint32_t valeur = 0;
  formateur->LireCardinal(valeur);
  return valeur <= GP_ServiceWeb ? static_cast<TypeGenreProcess>(valeur) : GP_Inconnu;
}

TypeActionExclusive LireAction(IFormatter* formateur) {
  uint32_t valeur = 0;
  formateur->LireCardinal(valeur);
  return valeur == AE_ChangementConnexion ? AE_ChangementConnexion : AE_ChangementManuelMode;
}

}  // namespace

// ---- TDemanderModeExclusif ----

void TDemanderModeExclusif::Executer() {
  TRef<IManipulationEtatModeExclusif> manipulation = ManipulationRequise();
  FAccorde = manipulation->ChangerModeExclusif(true, GP_Client, static_cast<int32_t>(GetIdentifiantConnexion()));
  if (FAccorde) {
    manipulation->SetAction(FAction);
    manipulation->SetModificationsValidees(false);
  }
}

void TDemanderModeExclusif::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireCardinal(FAction);
}

void TDemanderModeExclusif::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  FAction = LireAction(formateur);
}

void TDemanderModeExclusif::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireBoolean(FAccorde);
}

void TDemanderModeExclusif::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireBoolean(FAccorde);
}

// ---- TLibererModeExclusif ----

void TLibererModeExclusif::Executer() {
  TRef<IManipulationEtatModeExclusif> manipulation = ManipulationRequise();
  TRef<IConsultationEtatModeExclusif> consultation;
  if (!TrouverConsultationEtatModeExclusif(consultation))
    throw Exception(LireChaine(OrdresModeExclusif_RS_PasDeGestionnaire));
  if (!consultation->GetModificationsValidees()) manipulation->SetModificationsValidees(FModificationsValidees);
  manipulation->SetAction(FAction);
  FLibere = manipulation->ChangerModeExclusif(false, GP_Client, static_cast<int32_t>(GetIdentifiantConnexion()));
  if (!FLibere) return;
  const int32_t ancienDetenteur = consultation->GetIdentClientDemandeur();
  if (FModificationsValidees) {
    // Every eligible client reloads, the former holder is up to date.
    manipulation->ChangerVerrouModeExclusif(true, GP_Client, 0);
    manipulation->ChangerVerrouModeExclusif(false, GP_Client, ancienDetenteur);
  } else {
    manipulation->ChangerVerrouModeExclusif(true, GP_Client, ancienDetenteur);
  }
}

void TLibererModeExclusif::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireBoolean(FModificationsValidees);
  formateur->EcrireCardinal(FAction);
}

void TLibererModeExclusif::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireBoolean(FModificationsValidees);
  FAction = LireAction(formateur);
}

void TLibererModeExclusif::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireBoolean(FLibere);
}

void TLibererModeExclusif::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireBoolean(FLibere);
}

// ---- Notifications (run by the receiving client) ----

void TNotifierChangementModeExclusif::Executer() {
  TRef<IManipulationEtatModeExclusif> manipulation = ManipulationRequise();
  manipulation->SetModificationsValidees(FModificationsValidees);
  manipulation->SetAction(FAction);
  manipulation->SetIdentClientDemandeur(static_cast<int32_t>(FIdentClientDemandeur));
  manipulation->SetIdentUtilisateurDemandeur(FIdentUtilisateurDemandeur);
  manipulation->ChangerModeExclusif(FModeExclusif, FGenreProcess, static_cast<int32_t>(FIdentConnexion));
}

void TNotifierChangementModeExclusif::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireCardinal(FGenreProcess);
  formateur->EcrireCardinal(FIdentConnexion);
  formateur->EcrireBoolean(FModeExclusif);
  formateur->EcrireBoolean(FModificationsValidees);
  formateur->EcrireCardinal(FAction);
  formateur->EcrireCardinal(FIdentClientDemandeur);
  formateur->EcrireCardinal(FIdentUtilisateurDemandeur);
}

void TNotifierChangementModeExclusif::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  FGenreProcess = LireGenreProcess(formateur);
  formateur->LireCardinal(FIdentConnexion);
  formateur->LireBoolean(FModeExclusif);
  formateur->LireBoolean(FModificationsValidees);
  FAction = LireAction(formateur);
  formateur->LireCardinal(FIdentClientDemandeur);
  formateur->LireCardinal(FIdentUtilisateurDemandeur);
}

void TNotifierChangementVerrouModeExclusif::Executer() {
  ManipulationRequise()->ChangerVerrouModeExclusif(FVerrouModeExclusif, FGenreProcess,
                                                   static_cast<int32_t>(FIdentConnexion));
}

void TNotifierChangementVerrouModeExclusif::SerialiserRequete(IFormatter* formateur,
                                                              TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireCardinal(FGenreProcess);
  formateur->EcrireCardinal(FIdentConnexion);
  formateur->EcrireBoolean(FVerrouModeExclusif);
}

void TNotifierChangementVerrouModeExclusif::DeserialiserRequete(IFormatter* formateur,
                                                                TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  FGenreProcess = LireGenreProcess(formateur);
  formateur->LireCardinal(FIdentConnexion);
  formateur->LireBoolean(FVerrouModeExclusif);
}

void InitialiserOrdresModeExclusif() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TDemanderModeExclusif>();
    DeclarerMetaInfoClasse<TLibererModeExclusif>();
    DeclarerMetaInfoClasse<TNotifierChangementModeExclusif>();
    DeclarerMetaInfoClasse<TNotifierChangementVerrouModeExclusif>();
    ExempterDuModeExclusif(std::string(TDemanderModeExclusif::ClasseStatique()->Nom));
    ExempterDuModeExclusif(std::string(TLibererModeExclusif::ClasseStatique()->Nom));
  });
}

}  // namespace korvo
