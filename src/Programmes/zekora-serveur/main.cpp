// zekora-serveur: the server program.
//
//   zekora-serveur                                        the launcher
//   zekora-serveur CONFIG_ADMIN_WINDOWS <CAW1 line>       the configuration tool (headless: its service action)
//   zekora-serveur INSTALLATION_HB <CIHB1 line>           the hosted installation (exit code 50000 without root)
//   zekora-serveur [-Serveur <{GUID}>] [-svc] ...         the data server of that planning
//
// Status 2 when the key after -Serveur is neither empty nor a braced GUID; 1 when the role cannot be created (the
// message on the standard error); otherwise the role's exit code.
//
// Its test build (zekora-serveur-essai, KORVO_SERVEUR_ESSAI) also reads the test settings of the data server, taken
// off the command line before the role sees it:
//   --fichier-pret <file>            the ready file ("port", "empreinte", "pid", "console" lines) once served;
//                                    a start whose base is not served then ends with status 1
//   --port-tcp <port>, --adresse <a> the listening ports (TCP and UDP; 0: any free one) and address over the record's
//   --service-essai                  our test services in the served base
//   --fichier-statistiques <file>    the commit counters (key=value lines) when the served base leaves
//   --sans-commit-groupe             each commit flushed alone (the baseline)
//   --taille-max-sortie <bytes>      a client whose unread output passes it is dropped
//   --retard-forcage-ms <ms>         added to each file flush (a slower disk)
//   --echecs-forcage <first>,<n>     the flushes of the base file numbered from <first> after the ready file fail
//   --delai-trame-ms <ms>            a client silent that long within a frame is dropped
//   --debit-minimal-trame <octets/s> a client whose frame in progress arrives slower is dropped
//   --delai-sql <s>                  the time-out of the SQL import sources' logins and queries (1 to 3600)
//   --port-console <port>            the web console stored administrable on that port (0: any free one)
//   --racine-comparaison <dossier>   the root of the bases' comparison folders
// A bad test setting: status 2.
#include "ServeurGraphique/Demarrage/Demarrage.h"

#ifdef KORVO_SERVEUR_ESSAI
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"

namespace {

// The test settings taken off `arguments`; false on a bad one.
bool LireReglagesEssai(std::vector<char*>& arguments, korvo::TReglagesEssaiServeur& r, std::string& pret) {
  std::vector<char*> restants{arguments.front()};
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string a = arguments[i];
    if (a == "--service-essai") {
      r.Base.ServiceEssai = true;
      continue;
    }
    if (a == "--sans-commit-groupe") {
      r.Base.CommitGroupe = false;
      continue;
    }
    const bool avecValeur = a == "--fichier-pret" || a == "--port-tcp" || a == "--adresse" ||
                            a == "--fichier-statistiques" || a == "--taille-max-sortie" || a == "--retard-forcage-ms" ||
                            a == "--echecs-forcage" || a == "--delai-trame-ms" || a == "--debit-minimal-trame" ||
                            a == "--delai-sql" || a == "--port-console" || a == "--racine-comparaison";
    if (!avecValeur) {
      restants.push_back(arguments[i]);
      continue;
    }
    if (i + 1 >= arguments.size()) return false;
    const std::string v = arguments[++i];
    if (a == "--fichier-pret") {
      pret = v;
    } else if (a == "--port-tcp") {
      r.PortTcp = v;
    } else if (a == "--adresse") {
      r.Adresse = v;
    } else if (a == "--fichier-statistiques") {
      r.Base.FichierStatistiques = v;
    } else if (a == "--taille-max-sortie") {
      r.TailleMaxSortie = static_cast<size_t>(std::strtoull(v.c_str(), nullptr, 10));
    } else if (a == "--retard-forcage-ms") {
      r.RetardForcageMs = std::atoi(v.c_str());
    } else if (a == "--delai-trame-ms") {
      r.DelaiTrameMs = std::strtoll(v.c_str(), nullptr, 10);
      if (*r.DelaiTrameMs < 1) return false;
    } else if (a == "--debit-minimal-trame") {
      r.DebitMinimalTrame = static_cast<size_t>(std::strtoull(v.c_str(), nullptr, 10));
    } else if (a == "--delai-sql") {
      r.DelaiSql = std::atoi(v.c_str());
      if (*r.DelaiSql < 1 || *r.DelaiSql > 3600) return false;
    } else if (a == "--port-console") {
      r.PortConsole = v;
    } else if (a == "--racine-comparaison") {
      r.RacineComparaison = v;
    } else if (std::sscanf(v.c_str(), "%ld,%ld", &r.PremierEchecForcage, &r.NombreEchecsForcage) != 2 ||
               r.PremierEchecForcage < 1 || r.NombreEchecsForcage < 0) {
      return false;
    }
  }
  arguments = std::move(restants);
  // The ready file or, when the base is not served, status 1.
  r.FinSiNonServi = !pret.empty();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  korvo::TReglagesEssaiServeur reglages;
  std::string pret;
  if (!LireReglagesEssai(arguments, reglages, pret)) {
    std::fprintf(stderr, "zekora-serveur-essai : réglage d'essai invalide\n");
    return 2;
  }
  arguments.push_back(nullptr);
  return korvo::ExecuterProgrammeServeur(
      static_cast<int>(arguments.size() - 1), arguments.data(), [&](korvo::TApplicationKorvo& role) {
        if (auto* serveur = dynamic_cast<korvo::TApplicationServeurModeServeur*>(&role)) {
          serveur->SetFichierPret(pret);
          serveur->SetReglagesEssai(reglages);
        }
      });
}
#else
int main(int argc, char** argv) { return korvo::ExecuterProgrammeServeur(argc, argv); }
#endif
