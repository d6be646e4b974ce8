#pragma once

/// The purchasable offers. Their numbers index the saved purchase counts.
enum class IAPTypes { dailypack1, dailypack2, dailypack3, weeklypack1, weeklypack2, weeklypack3, monthlypack1, monthlypack2, monthlypack3, gems1, gems2, gems3, gems4, gems5, gems6, progresspath1, progresspath2, stagepack1, stagepack2, stagepack3, specialoffer0, specialoffer1, specialoffer2, specialoffer3, specialoffer4, specialoffer5, specialoffer6, specialoffer7, specialoffer8, specialoffer9, noads, chainoffer, rewarddouble, noads_vip, skipits0, skipits1, skipits2, };
