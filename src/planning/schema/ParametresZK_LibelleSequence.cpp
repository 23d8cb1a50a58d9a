#include "planning/schema/ParametresZK_LibelleSequence.h"

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {
bool SequenceValide(int32_t s) { return s >= 0 && s < NombreLibellesSequence; }
}  // namespace

TParametresLibelleSequence::TParametresLibelleSequence(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps) {
  Reinitialiser();
}

TypeLibelleHeure TParametresLibelleSequence::GetLibelle(int32_t ASequence) const {
  return SequenceValide(ASequence) ? FValeurs.Sequences[static_cast<size_t>(ASequence)] : TypeLibelleHeure{};
}

void TParametresLibelleSequence::SetHoraire(int32_t ASequence, const std::string& AHoraire) {
  if (!SequenceValide(ASequence)) return;
  TypeLibelleHeure& l = FValeurs.Sequences[static_cast<size_t>(ASequence)];
  const TypeStrLibelleHeure valeur(AHoraire);
  if (l.Libelle == valeur) return;
  PreparerRollback();
  l.Libelle = valeur;
  ApresModification({CreerParametreValeur("ASequence", ASequence), CreerParametreValeur("AHoraire", valeur.Texte())},
                    &l.Libelle, "AHoraire");
}

void TParametresLibelleSequence::ChangerDrapeau(int32_t ASequence, bool TypeLibelleHeure::*AChamp, bool AValeur,
                                                std::string_view ANom) {
  if (!SequenceValide(ASequence)) return;
  ChangerIndexe("ASequence", ASequence, FValeurs.Sequences[static_cast<size_t>(ASequence)].*AChamp, AValeur, ANom);
}
void TParametresLibelleSequence::SetVisibleEcranVesk(int32_t ASequence, bool AVisible) {
  ChangerDrapeau(ASequence, &TypeLibelleHeure::VisibleEcranVesk, AVisible, "AVisibleEcranVesk");
}
void TParametresLibelleSequence::SetVisibleImpressionVesk(int32_t ASequence, bool AVisible) {
  ChangerDrapeau(ASequence, &TypeLibelleHeure::VisibleImpressionVesk, AVisible, "AVisibleImpressionVesk");
}
void TParametresLibelleSequence::SetVisibleEcranPlanning(int32_t ASequence, bool AVisible) {
  ChangerDrapeau(ASequence, &TypeLibelleHeure::VisibleEcranPlanning, AVisible, "AVisibleEcranPlanning");
}
void TParametresLibelleSequence::SetVisibleImpressionPlanning(int32_t ASequence, bool AVisible) {
  ChangerDrapeau(ASequence, &TypeLibelleHeure::VisibleImpressionPlanning, AVisible, "AVisibleImpressionPlanning");
}

void TParametresLibelleSequence::AppliquerIndexes(const TDictionnaireParametres& parametres) {
  int32_t sequence;
  if (!LireParametreValeur(parametres, "ASequence", sequence) || !SequenceValide(sequence)) return;
  TypeLibelleHeure& l = FValeurs.Sequences[static_cast<size_t>(sequence)];
  std::string horaire;
  if (LireParametreValeur(parametres, "AHoraire", horaire)) {
    TypeStrLibelleHeure valeur(horaire);
    AppliquerValeur(l.Libelle, valeur, "AHoraire");
  }
  const std::pair<bool TypeLibelleHeure::*, const char*> drapeaux[] = {
      {&TypeLibelleHeure::VisibleEcranVesk, "AVisibleEcranVesk"},
      {&TypeLibelleHeure::VisibleImpressionVesk, "AVisibleImpressionVesk"},
      {&TypeLibelleHeure::VisibleEcranPlanning, "AVisibleEcranPlanning"},
      {&TypeLibelleHeure::VisibleImpressionPlanning, "AVisibleImpressionPlanning"}};
  for (const auto& [champ, nom] : drapeaux) {
    bool valeur;
    if (LireParametreValeur(parametres, nom, valeur)) AppliquerValeur(l.*champ, valeur, nom);
  }
}

void TParametresLibelleSequence::Reinitialiser() {
  TypeParametresLibelleSequence v;
  const int32_t heures = FParametresTemps ? FParametresTemps->GetHeuresParJour() : 0;
  for (int32_t h = 0; h < NombreLibellesSequence; ++h)
    v.Sequences[static_cast<size_t>(h)] =
        h < heures ? LibelleHeure(std::to_string(h + 1), true) : LibelleHeure("", false);
  RemplacerValeurs(v);
}

}  // namespace korvo
