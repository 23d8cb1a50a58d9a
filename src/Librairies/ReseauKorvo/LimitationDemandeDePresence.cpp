#include "Librairies/ReseauKorvo/LimitationDemandeDePresence.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo {

namespace {

constexpr auto kSeconde = std::chrono::seconds(1);
constexpr auto kDureeEvenements = std::chrono::hours(1);
// One limitation lasts at least a second: an hour holds at most this many events.
constexpr size_t kNombreMaxEvenements = 3600;

}  // namespace

bool TClassLimitationDemandeDePresence::AutoriserSignal(uint32_t adresse, THorloge::time_point maintenant) {
  if (FLimite) {
    if (maintenant < FFinLimitation) {
      if (FEvenementEnCours) ++FEvenements.back().Nombre;
      return false;
    }
    FLimite = false;
    FEvenementEnCours = false;
    FSignauxDansSeconde = 0;
    FDebutSeconde = maintenant;
  }
  if (FSignauxDansSeconde == 0 || maintenant - FDebutSeconde >= kSeconde) {
    FDebutSeconde = maintenant;
    FSignauxDansSeconde = 0;
  }
  if (FSignauxDansSeconde < FNombreSignalerPresenceParSecondeMaximum) {
    ++FSignauxDansSeconde;
    return true;
  }
  FLimite = true;
  const auto delai = std::chrono::seconds(std::max(0, FDelaiLimitationPourLesDemandesDePresenceEnSecondes));
  FFinLimitation = std::max(FDebutSeconde + kSeconde, maintenant + delai);
  Oublier(maintenant);
  if (FEvenements.size() >= kNombreMaxEvenements) FEvenements.pop_front();
  FEvenements.push_back({Maintenant(), adresse, 1, maintenant});
  FEvenementEnCours = true;
  return false;
}

bool TClassLimitationDemandeDePresence::EstEnLimitation(THorloge::time_point maintenant) const {
  return FLimite && maintenant < FFinLimitation;
}

void TClassLimitationDemandeDePresence::Oublier(THorloge::time_point maintenant) {
  while (!FEvenements.empty() && maintenant - FEvenements.front().Instant > kDureeEvenements) {
    if (FEvenements.size() == 1) FEvenementEnCours = false;
    FEvenements.pop_front();
  }
}

const std::deque<TClassLimitationDemandeDePresence::TypeEvenementLimitation>&
TClassLimitationDemandeDePresence::Evenements(THorloge::time_point maintenant) {
  Oublier(maintenant);
  return FEvenements;
}

void TClassLimitationDemandeDePresence::EffacerEvenements() {
  FEvenements.clear();
  FEvenementEnCours = false;
}

std::string TClassLimitationDemandeDePresence::ProduireChainePourAffichageEvenementLimitationDemandeDePresence() {
  std::string texte;
  for (const TypeEvenementLimitation& e : Evenements())
    texte += TMethodesConversionChaine::TDateTimeToString(e.Heure, true) + ";";
  return texte;
}

std::string TClassLimitationDemandeDePresence::ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() {
  const auto& evenements = Evenements();
  if (evenements.empty()) return "Aucune limitation des demandes de présence<br>";
  std::string html =
      "<table><tr><td class=titre>Limitation des demandes de présence</td><td class=titre>Adresse IP</td>"
      "<td class=titreborddroit>Demandes ignorées</td></tr>";
  for (const TypeEvenementLimitation& e : evenements)
    html += "<tr><td class=contenubordgauche>" + TMethodesConversionChaine::TDateTimeToString(e.Heure, true) +
            "</td><td class=contenu>" + TIPEndPoint(e.Adresse, 0).TexteAdresse() + "</td><td class=contenuborddroit>" +
            std::to_string(e.Nombre) + "</td></tr>";
  return html + "</table>";
}

}  // namespace korvo
