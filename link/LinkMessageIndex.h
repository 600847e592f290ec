#pragma once

// The positions of the link messages, without their texts: the reply checks
// of the frame layer name faults by position.

namespace zmv::link {

// Positions in the table of link messages. The table itself can be replaced
// by a language file; positions keep their meaning.
enum LinkMessage : int {
    lmCannotOpen = 0,        // + port name
    lmIdentification = 1,
    lmWriting = 2,
    lmPortError = 3,         // + port name
    lmReading = 4,
    lmProgrammed = 5,
    lmVerifyDiffers = 6,
    lmDataRead = 7,
    lmCompareEqual = 8,
    lmCompareDiffers = 9,
    lmIdentRead = 10,
    lmDataSent = 11,
    lmRestartStarted = 12,
    lmNoCorrectAnswer = 13,
    lmNoAnswer = 14,
    lmTransferError1 = 15,
    lmTransferError2 = 16,
    lmTransferError3 = 17,
    lmFlashError = 18,
    lmPasswordRequired = 19,
};

constexpr int kLinkMessageCount = 20;

} // namespace zmv::link
