#include "planning/services/ServiceZK.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

TServiceZK::TServiceZK(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK)
    : TServiceBaseTransactionnel(AListeProxies, ABaseZK), FBaseZK(ABaseZK), FNetBase(ANetBase) {}

}  // namespace korvo
