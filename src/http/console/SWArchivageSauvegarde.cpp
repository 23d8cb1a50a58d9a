#include "http/console/SWArchivageSauvegarde.h"

#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminGestionArchivageSauvegarde.h"
#include "serveur/I_ModeleSauvegardeArchivage.h"

namespace korvo {

namespace {

TRef<IAdminGestionArchivageSauvegarde> Ouvrier() {
  plateforme::VerifierThreadPrincipal();
  return ComposantRequis<IAdminGestionArchivageSauvegarde>();
}

bool BaseChargee() {
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* base = liste ? liste->NetBaseEnService() : nullptr;
  return base && base->EstChargee();
}

}  // namespace

void TSWArchivageSauvegarde::Reinitialiser(bool ARAJDate) { Ouvrier()->Reinitialiser(ARAJDate); }

TInfosSauvegardeArchivage TSWArchivageSauvegarde::GetInfos() {
  plateforme::VerifierThreadPrincipal();
  TInfosSauvegardeArchivage r;
  if (!FServeur) FServeur = GetInterfaceServeur();
  if (!BaseChargee()) throw Exception(LireChaine(SWArchivageSauvegarde_RS_BaseNonChargee));
  TRef<IAdminGestionArchivageSauvegarde> ouvrier = Ouvrier();
  const TypeParametresSauvegarde sauvegarde = ouvrier->GetParametresSauvegarde();
  const TypeParametresArchivage archivage = ouvrier->GetParametresArchivage();
  r.Sauvegarde.Active = sauvegarde.SauvegardeActive;
  r.Sauvegarde.Frequence = static_cast<uint32_t>(sauvegarde.FrequenceSauvegarde);
  r.Sauvegarde.Destination = sauvegarde.RepertoireSauvegarde;
  r.Archivage.Actif = archivage.ArchivageActif;
  r.Archivage.Heure.Valeur = TDateTime(archivage.HeureArchivage.Heure());
  r.Archivage.NbArchives = static_cast<uint32_t>(archivage.NombreArchivesMax);
  r.Archivage.AvecPhotos = archivage.AvecPhoto;
  r.Archivage.AvecLettresTypes = archivage.AvecLettreType;
  r.Archivage.AvecDocumentsJoints = archivage.AvecDocJoint;
  r.Archivage.Destination = archivage.RepertoireArchivage;
  return r;
}

bool TSWArchivageSauvegarde::SetInfosSauvegarde(const TInfosSauvegarde& AInfos) {
  TRef<IAdminGestionArchivageSauvegarde> ouvrier = Ouvrier();
  TypeParametresSauvegarde p = ouvrier->GetParametresSauvegarde();
  p.SauvegardeActive = AInfos.Active;
  p.FrequenceSauvegarde = static_cast<int32_t>(AInfos.Frequence);
  p.RepertoireSauvegarde = AInfos.Destination;
  ouvrier->SetParametresSauvegarde(p);
  return true;
}

std::string TSWArchivageSauvegarde::VerifierRepertoireSauvegarde() { return Ouvrier()->VerifierRepertoireSauvegarde(); }

bool TSWArchivageSauvegarde::RepertoireSauvegardeOK() { return Ouvrier()->RepertoireSauvegardeOK(); }

void TSWArchivageSauvegarde::LancerSauvegardeManuelle() { Ouvrier()->LancerSauvegardeManuelle(); }

bool TSWArchivageSauvegarde::SetInfosArchivage(const TInfosArchivage& AInfos) {
  // Read from a request, a time of day is never negative: Heure was left out (or sent nil).
  if (AInfos.Heure.Valeur.Valeur() < 0) throw Exception(LireChaine(SWArchivageSauvegarde_RS_HeureAbsente));
  TRef<IAdminGestionArchivageSauvegarde> ouvrier = Ouvrier();
  TypeParametresArchivage p = ouvrier->GetParametresArchivage();
  p.ArchivageActif = AInfos.Actif;
  p.HeureArchivage = AInfos.Heure.Valeur;
  p.NombreArchivesMax = static_cast<int32_t>(AInfos.NbArchives);
  p.RepertoireArchivage = AInfos.Destination;
  p.AvecPhoto = AInfos.AvecPhotos;
  p.AvecLettreType = AInfos.AvecLettresTypes;
  p.AvecDocJoint = AInfos.AvecDocumentsJoints;
  ouvrier->SetParametresArchivage(p);
  return true;
}

std::string TSWArchivageSauvegarde::VerifierRepertoireArchivage() { return Ouvrier()->VerifierRepertoireArchivage(); }

bool TSWArchivageSauvegarde::RepertoireArchivageOK() { return Ouvrier()->RepertoireArchivageOK(); }

void TSWArchivageSauvegarde::LancerArchivageManuel() { Ouvrier()->LancerArchivageManuel(); }

void TSWArchivageSauvegarde::SetModeleActif(bool AActif) {
  plateforme::VerifierThreadPrincipal();
  if (TRef<IModeleSauvegardeArchivage> modele = GetModeleSauvegardeArchivage()) modele->SetModeleActif(AActif);
}

void TSWArchivageSauvegarde::SetModeleArchivage(const TModeleArchivage& AModele) {
  plateforme::VerifierThreadPrincipal();
  if (TRef<IModeleSauvegardeArchivage> modele = GetModeleSauvegardeArchivage())
    modele->SetParametresArchivage(AModele.Destination, static_cast<int32_t>(AModele.NbArchives),
                                   TDateTime(AModele.Heure / kMinutesParJour), AModele.AvecPhotos,
                                   AModele.AvecLettresTypes, AModele.AvecDocumentsJoints);
}

void TSWArchivageSauvegarde::SetModeleSauvegarde(const TModeleSauvegarde& AModele) {
  plateforme::VerifierThreadPrincipal();
  if (TRef<IModeleSauvegardeArchivage> modele = GetModeleSauvegardeArchivage())
    modele->SetParametresSauvegarde(static_cast<int32_t>(AModele.Frequence), AModele.Destination,
                                    TDateTime(AModele.PointInitial / kMinutesParJour));
}

void TSWArchivageSauvegarde::LancerArchivageSpecial() { Ouvrier()->LancerArchivageSpecial(); }

}  // namespace korvo
